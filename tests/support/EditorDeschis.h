#pragma once
// The grid's cell editor as a test reaches it: it opens over the cell inside the grid, and
// the grid's EditCell returns only when it closes, so a test acts on it from the editor's
// own event loop.
#include "ui/controls/grid/TVokVGridEditorForm.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace kpv {

namespace editor_test {

// The cell editor that is open now, or nullptr.
inline TVokVGridEditorForm* EditorulDeschis() {
    for (QWidget* W : QApplication::allWidgets())
        if (auto* Editor = qobject_cast<TVokVGridEditorForm*>(W); Editor != nullptr && Editor->Deschis())
            return Editor;
    return nullptr;
}

// Runs Fa on the cell editor once it is open (polled by a timer named "CandApareModal", as
// the fixtures' pollers of dialogs are, so that one left over goes with the test).
inline void CandSeDeschideEditorul(std::function<void(TVokVGridEditorForm&)> Fa) {
    auto* Ceas = new QTimer(QCoreApplication::instance());
    Ceas->setObjectName(QStringLiteral("CandApareModal"));
    Ceas->setInterval(5);
    QObject::connect(Ceas, &QTimer::timeout, [Ceas, Fa] {
        if (TVokVGridEditorForm* Editor = EditorulDeschis()) {
            Ceas->stop();
            Ceas->deleteLater();
            Fa(*Editor);
        }
    });
    Ceas->start();
}

} // namespace editor_test

} // namespace kpv

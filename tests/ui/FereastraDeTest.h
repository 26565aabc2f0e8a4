#pragma once
// The real main window in-process: program folder and settings in a temporary folder, a
// fresh statement, the configurators installed, message boxes answered by a script and
// file dialogs answered by the test. Modal Qt dialogs are filled through
// QApplication::activeModalWidget (CandApareModal).
#include "tests/support/ConfiguratoareProgram.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/filesystem/AppPaths.h"
#include "core/interaction/DialogService.h"
#include "tests/ui/MesajeDeTest.h"
#include "tests/ui/PozeDeTest.h"
#include "ui/main/TElementMeniu.h"
#include "ui/main/TLumoKPVMain.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/screens/TEcranKPVDoc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace fereastra_test {

// Runs Fa on the first modal widget of type T that shows up (polled by a timer). A poller
// whose dialog never showed up goes with the test (FereastraPrincipala::TearDown), so that
// it cannot act in a later test on what Fa captured.
template <class T>
void CandApareModal(std::function<void(T&)> Fa) {
    auto* Ceas = new QTimer(QCoreApplication::instance());
    Ceas->setObjectName(QStringLiteral("CandApareModal"));
    Ceas->setInterval(5);
    QObject::connect(Ceas, &QTimer::timeout, [Ceas, Fa] {
        if (auto* Dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            Ceas->stop();
            Ceas->deleteLater();
            Fa(*Dialog);
        }
    });
    Ceas->start();
}

inline void Pompeaza() {
    for (int I = 0; I < 5; ++I)
        QCoreApplication::processEvents();
}

class FereastraPrincipala : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dosar_.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dosar_.filePath("setari"));
        QSettings().clear();
        QDir().mkpath(Dosar_.filePath("program"));
        kpv::SetProgramDir(Dosar_.filePath("program").toStdString());
        static const bool Instalate = [] {
            InstaleazaConfiguratoareleProgramelor();
            return true;
        }();
        (void)Instalate;
        ReseteazaBancaDeDate();
        Profil_.NumeFisierImplicit.clear();
        Profil_.LimitatFisier = false;
    }
    void TearDown() override {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTimer*>(QStringLiteral("CandApareModal"),
                                                                       Qt::FindDirectChildrenOnly));
        Fereastra_.reset();
        ReseteazaBancaDeDate();
        kpv::SetProgramDir({});
    }

    // The window, built and started as the program does.
    kpv::TLumoKPVMain& Porneste() {
        Fereastra_ = std::make_unique<kpv::TLumoKPVMain>(Profil_);
        Fereastra_->SetMesaje(&Mesaje_);
        Fereastra_->SetCeas([this] { return Acum_; });
        Fereastra_->SetDialoguriFisier(
            {[this](QWidget*) { return FisierDeSalvat_; }, [this](QWidget*) { return FisierDeDeschis_; }});
        Fereastra_->FormCreate();
        return *Fereastra_;
    }

    // The window started and shown at a size that holds a table, active.
    kpv::TLumoKPVMain& PornesteAfisata() {
        Porneste();
        Fereastra_->resize(1000, 600);
        Fereastra_->show();
        Fereastra_->activateWindow();
        Pompeaza();
        return *Fereastra_;
    }

    std::string Cale(const std::string& Nume) const {
        return Dosar_.filePath(QString::fromStdString(Nume)).toStdString();
    }

    // A unit added as "Adauga unitate" adds it.
    TUnitate& AdaugaUnitate(const std::string& Denumire) {
        auto U = std::make_unique<TUnitate>(&BancaDeDate());
        U->Denumire = Denumire;
        U->SetCod(std::to_string(1000 + BancaDeDate().Unitati().Count()));
        TUnitate& Adaugata = BancaDeDate().Unitati().Adauga(std::move(U));
        if (Fereastra_)
            Fereastra_->RefreshUnitsAndMenus(false);
        return Adaugata;
    }

    // The model item at a path of captions ("Fisier/Salveaza").
    kpv::TElementMeniu* Element(const QString& CaleMeniu) const {
        kpv::TElementMeniu* Curent = &Fereastra_->MainMenu1();
        for (const QString& Bucata : CaleMeniu.split(QLatin1Char('/'))) {
            Curent = Curent->Cauta(Bucata);
            if (!Curent)
                return nullptr;
        }
        return Curent;
    }

    // The drawn entry at a path of captions, or null.
    QAction* Actiune(const QString& CaleMeniu) const {
        const QStringList Bucati = CaleMeniu.split(QLatin1Char('/'));
        QMenu* Meniu = Fereastra_->MeniuDesenat(Bucati.first());
        for (int I = 1; Meniu && I < Bucati.size(); ++I) {
            QAction* Gasita = nullptr;
            for (QAction* A : Meniu->actions())
                if (kpv::TElementMeniu::FaraAmpersand(A->text()) == Bucati[I])
                    Gasita = A;
            if (!Gasita)
                return nullptr;
            if (I + 1 == Bucati.size())
                return Gasita;
            Meniu = Gasita->menu();
        }
        return nullptr;
    }

    // Clicks the drawn entry at a path of captions and serves the events that follow.
    void Meniu(const QString& CaleMeniu) {
        QAction* A = Actiune(CaleMeniu);
        ASSERT_NE(A, nullptr) << CaleMeniu.toStdString();
        A->trigger();
        Pompeaza();
    }

    // The table screen on view, or null.
    TEcranKPVDoc* Ecran() const {
        for (TEcranKPVDoc* E : Fereastra_->SuportEcran()->findChildren<TEcranKPVDoc*>(Qt::FindDirectChildrenOnly))
            if (!E->isHidden())
                return E;
        return nullptr;
    }

    // The captions of the drawn top-level menus, in order.
    QStringList MeniuriSus() const {
        QStringList Captiuni;
        for (QAction* A : Fereastra_->menuBar()->actions())
            Captiuni << kpv::TElementMeniu::FaraAmpersand(A->text());
        return Captiuni;
    }

    QTemporaryDir Dosar_;
    kpv::TResurseCoBrand Profil_;
    TMesajeDeTest Mesaje_;
    QDateTime Acum_ = QDateTime(QDate(2006, 4, 10), QTime(9, 0));
    std::string FisierDeSalvat_;
    std::string FisierDeDeschis_;
    std::unique_ptr<kpv::TLumoKPVMain> Fereastra_;
};

} // namespace fereastra_test

} // namespace kpv

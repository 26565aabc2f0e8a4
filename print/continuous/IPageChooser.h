#pragma once
// Asks the user which pages of a continuous-paper printout to print, and where.
#include <QString>
#include <QStringList>

#include <vector>

namespace kpv {

// The printers the pages may go to, and the one they go to.
struct TDestination {
    QStringList Printers;
    QString Printer;
};

class IPageChooser {
public:
    virtual ~IPageChooser() = default;
    // ticked holds one entry per page, all true on entry; destination.Printer comes in as
    // the printer the settings chose and goes out as the user's choice. False when the
    // user cancelled.
    virtual bool ChoosePages(std::vector<bool>& Ticked, TDestination& Destination) = 0;
};

} // namespace kpv

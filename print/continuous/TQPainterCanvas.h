#pragma once
// The device context of a QPrinter: metrics from its printable area, fonts made so that their
// cell (ascent + descent) has the asked height, text placed by its cell's top-left corner
// (rotated fonts turn about it), lines in solid black. A job is one QPainter session; every
// job after the first gets a printer object of its own, set up alike, from nextJob. Contexts
// that share a TSharedDocument (a file destination) put all their jobs into it instead.
#include "print/continuous/IPrinterCanvas.h"

#include <QFont>
#include <QPainter>

#include <functional>
#include <map>
#include <memory>
#include <tuple>

class QPrinter;

namespace kpv {

// One document that the jobs of one print share, on any of its contexts: the first job
// begins it on a printer object from the factory, made at that moment, every later job goes
// on in it on a new page of its own context's paper. It ends at End or when the last holder
// lets go; the next job after End begins a new one.
class TSharedDocument {
public:
    explicit TSharedDocument(std::function<std::unique_ptr<QPrinter>()> Factory);
    ~TSharedDocument();
    // The painter for a new job on paper set up like model's; throws when it cannot begin.
    QPainter& StartJob(const QPrinter& Model, const QString& Name);
    void NewPage();
    void End();

private:
    std::function<std::unique_ptr<QPrinter>()> Factory_;
    std::unique_ptr<QPrinter> Printer_;
    QPainter Painter_;
};

class TQPainterCanvas : public TPrinterCanvasBase {
public:
    TQPainterCanvas(std::unique_ptr<QPrinter> Printer, std::function<std::unique_ptr<QPrinter>()> NextJob,
                    std::shared_ptr<TSharedDocument> Shared = nullptr);
    ~TQPainterCanvas() override;

    int HorzRes() const override;
    int VertRes() const override;
    int LogPixelsX() const override;
    int LogPixelsY() const override;

    TTextExtent Measure(const QString& Text) override;
    void TextOut(int X, int Y, const QString& Text) override;
    void TextOutClipped(int X, int Y, const TClipRect& Clip, const QString& Text) override;
    void Line(int X1, int Y1, int X2, int Y2) override;

    void StartDoc(const QString& Name) override;
    void StartPage() override;
    void EndPage() override;
    void EndDoc() override;

    // The Qt font that stands for font.
    const QFont& QtFont(const TPrinterFont& Font);

private:
    void Text(int X, int Y, const QString& Str);
    bool Painting() const { return Active_ && Active_->isActive(); }

    std::unique_ptr<QPrinter> Printer_;
    std::function<std::unique_ptr<QPrinter>()> NextJob_;
    std::shared_ptr<TSharedDocument> Shared_;
    int Jobs_ = 0;
    QPainter Painter_;
    QPainter* Active_ = nullptr; // the painter of the job in progress
    int Pages_ = 0;
    std::map<std::tuple<QString, int, int>, QFont> Fonts_;
};

} // namespace kpv

#pragma once
// Test doubles of the continuous-paper printer: a canvas that records every call and measures
// with a synthetic rule (a character is half its font's height wide, the cell as high as the
// font; the context's own font "System" is 10 high), a printer system of fakes, a page chooser that answers
// as told, and settings kept in a temporary folder.
#include "core/interaction/DialogService.h"
#include "print/continuous/IPageChooser.h"
#include "print/continuous/IPrinterSystem.h"
#include "print/continuous/PrinterInfo.h"
#include "support/Asteptari.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kpv::print::test {

struct TCall {
    enum TKind { TextOut, ClippedText, Line, StartDoc, StartPage, EndPage, EndDoc } Kind = TextOut;
    int X = 0, Y = 0, X2 = 0, Y2 = 0;
    QString Text;
    TClipRect Clip;
    std::optional<TPrinterFont> Font; // selected when drawn (texts)
    int PenWidth = -1;                // selected when drawn (lines)
};

struct TRecording {
    std::vector<TCall> Calls;
    std::vector<const TCall*> Of(TCall::TKind kind) const {
        std::vector<const TCall*> out;
        for (const TCall& c : Calls)
            if (c.Kind == kind)
                out.push_back(&c);
        return out;
    }
    const TCall* FindText(const QString& text) const {
        for (const TCall& c : Calls)
            if ((c.Kind == TCall::TextOut || c.Kind == TCall::ClippedText) && c.Text == text)
                return &c;
        return nullptr;
    }
    int Count(TCall::TKind kind) const { return static_cast<int>(Of(kind).size()); }
};

class TRecordingCanvas : public TPrinterCanvasBase {
public:
    explicit TRecordingCanvas(std::shared_ptr<TRecording> recording = std::make_shared<TRecording>(), int horz = 2000,
                              int vert = 3281, int dpiX = 180, int dpiY = 180)
        : TPrinterCanvasBase(TPrinterFont{"System", 400, 10, 0}, TPrinterPen{1}), Recording(std::move(recording)),
          Horz_(horz), Vert_(vert), DpiX_(dpiX), DpiY_(dpiY) {}

    static TTextExtent Extent(const TPrinterFont* font, const QString& text) {
        return {static_cast<int>(text.size()) * (font->Height / 2), font->Height};
    }

    int HorzRes() const override { return Horz_; }
    int VertRes() const override { return Vert_; }
    int LogPixelsX() const override { return DpiX_; }
    int LogPixelsY() const override { return DpiY_; }
    TTextExtent Measure(const QString& text) override {
        ++Measures;
        return Extent(SelectedFont(), text);
    }
    void TextOut(int x, int y, const QString& text) override { Add(Call(TCall::TextOut, x, y, 0, 0, text)); }
    void TextOutClipped(int x, int y, const TClipRect& clip, const QString& text) override {
        TCall call = Call(TCall::ClippedText, x, y, 0, 0, text);
        call.Clip = clip;
        Add(call);
    }
    void Line(int x1, int y1, int x2, int y2) override { Add(Call(TCall::Line, x1, y1, x2, y2)); }
    void StartDoc(const QString& name) override { Add(Call(TCall::StartDoc, 0, 0, 0, 0, name)); }
    void StartPage() override { Add(Call(TCall::StartPage)); }
    void EndPage() override { Add(Call(TCall::EndPage)); }
    void EndDoc() override { Add(Call(TCall::EndDoc)); }

    std::shared_ptr<TRecording> Recording;
    int Measures = 0;

private:
    static TCall Call(TCall::TKind kind, int x = 0, int y = 0, int x2 = 0, int y2 = 0, const QString& text = {}) {
        TCall call;
        call.Kind = kind;
        call.X = x;
        call.Y = y;
        call.X2 = x2;
        call.Y2 = y2;
        call.Text = text;
        return call;
    }
    void Add(TCall call) {
        if (call.Kind == TCall::TextOut || call.Kind == TCall::ClippedText)
            call.Font = *SelectedFont();
        if (call.Kind == TCall::Line)
            call.PenWidth = SelectedPen()->Width;
        Recording->Calls.push_back(std::move(call));
    }

    int Horz_, Vert_, DpiX_, DpiY_;
};

// Printers as a test sets them; every context made is recorded with its device mode.
class TFakePrinterSystem : public IPrinterSystem {
public:
    std::optional<std::vector<TPrinterEntry>> Records;
    std::vector<TPrinterEntry> Local{TPrinterEntry{"Matriciala", "Epson LQ", true}};
    std::optional<QString> SystemDefault = QStringLiteral("Matriciala");
    bool RefuseInformationContext = false;
    // Decides whether a device context is made for a mode (default: always).
    std::function<bool(const TDeviceMode&)> Accept = [](const TDeviceMode&) { return true; };
    // Page width of a device context: the paper length in pixels at 1 px per 0.1 mm (0: 2000).
    int HorzRes = 2000;
    int VertRes = 3281;
    // Page width of a device context by its mode (unset: HorzRes).
    std::function<int(const TDeviceMode&)> HorzResFor;

    std::vector<TDeviceMode> InformationModes;
    std::vector<TDeviceMode> DeviceModes;
    std::vector<std::shared_ptr<TRecording>> Jobs; // one recording per device context made

    // The print jobs drawn on every context, in order, each from StartDoc to EndDoc.
    std::vector<TRecording> PrintJobs() const {
        std::vector<TRecording> jobs;
        for (const auto& context : Jobs)
            for (const TCall& call : context->Calls) {
                if (call.Kind == TCall::StartDoc)
                    jobs.emplace_back();
                if (!jobs.empty())
                    jobs.back().Calls.push_back(call);
            }
        return jobs;
    }

    std::optional<std::vector<TPrinterEntry>> DefaultPrinterRecords() override { return Records; }
    std::vector<TPrinterEntry> LocalPrinters() override { return Local; }
    std::optional<QString> SystemDefaultPrinter() override { return SystemDefault; }
    std::unique_ptr<IPrinterCanvas> CreateInformationContext(const TPrinterEntry&, const TDeviceMode& mode) override {
        InformationModes.push_back(mode);
        if (RefuseInformationContext)
            return nullptr;
        return std::make_unique<TRecordingCanvas>(std::make_shared<TRecording>(), HorzRes, VertRes);
    }
    std::unique_ptr<IPrinterCanvas> CreateDeviceContext(const TPrinterEntry&, const TDeviceMode& mode) override {
        DeviceModes.push_back(mode);
        if (!Accept(mode))
            return nullptr;
        Jobs.push_back(std::make_shared<TRecording>());
        return std::make_unique<TRecordingCanvas>(Jobs.back(), HorzResFor ? HorzResFor(mode) : HorzRes, VertRes);
    }
};

class TFakePageChooser : public IPageChooser {
public:
    std::optional<std::vector<bool>> Answer; // nullopt: keep all ticked
    bool Cancel = false;
    int Asked = -1; // pages offered
    std::optional<TDestination> Offered;
    std::optional<QString> Printer; // the printer chosen (nullopt: the one offered)
    bool ChoosePages(std::vector<bool>& ticked, TDestination& destination) override {
        Asked = static_cast<int>(ticked.size());
        Offered = destination;
        if (Printer)
            destination.Printer = *Printer;
        if (Cancel)
            return false;
        if (Answer)
            ticked = *Answer;
        return true;
    }
};

struct TMessage {
    std::string Caption;
    std::string Text;
    TMessageKind Kind;
};

class TFakeMessages : public IDialogService {
public:
    int Ask(const std::string& text, TMessageKind kind, unsigned) override {
        Shown.push_back({"", text, kind});
        return ResultOk;
    }
    int AskWithCaption(const std::string& caption, const std::string& text, TMessageKind kind, unsigned) override {
        Shown.push_back({caption, text, kind});
        return ResultOk;
    }
    std::vector<TMessage> Shown;
};

// Expects f to throw E with exactly text.
template <class E, class F> void ExpectError(F&& f, const std::string& text) {
    EXPECT_THROW_MESAJ(f(), E, text);
}

// Points the user's settings at a fresh folder for each test.
class TSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dir_.path());
        LoadPrinterResolution();
    }
    static void Set(const QString& key, const QString& value) {
        QSettings s(QSettings::UserScope, "Brevok", "Pondix 2000");
        s.setValue(key, value);
    }
    static QVariant Get(const QString& key) {
        QSettings s(QSettings::UserScope, "Brevok", "Pondix 2000");
        return s.value(key);
    }

    QTemporaryDir Dir_;
};

} // namespace kpv::print::test

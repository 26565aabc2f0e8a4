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

namespace kpv {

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
    std::vector<const TCall*> Of(TCall::TKind Kind) const {
        std::vector<const TCall*> Out;
        for (const TCall& C : Calls)
            if (C.Kind == Kind)
                Out.push_back(&C);
        return Out;
    }
    const TCall* FindText(const QString& Text) const {
        for (const TCall& C : Calls)
            if ((C.Kind == TCall::TextOut || C.Kind == TCall::ClippedText) && C.Text == Text)
                return &C;
        return nullptr;
    }
    int Count(TCall::TKind Kind) const { return static_cast<int>(Of(Kind).size()); }
};

class TRecordingCanvas : public TPrinterCanvasBase {
public:
    explicit TRecordingCanvas(std::shared_ptr<TRecording> R = std::make_shared<TRecording>(), int Horz = 2000,
                              int Vert = 3281, int DpiX = 180, int DpiY = 180)
        : TPrinterCanvasBase(TPrinterFont{"System", 400, 10, 0}, TPrinterPen{1}), Recording(std::move(R)), Horz_(Horz),
          Vert_(Vert), DpiX_(DpiX), DpiY_(DpiY) {}

    static TTextExtent Extent(const TPrinterFont* Font, const QString& Text) {
        return {static_cast<int>(Text.size()) * (Font->Height / 2), Font->Height};
    }

    int HorzRes() const override { return Horz_; }
    int VertRes() const override { return Vert_; }
    int LogPixelsX() const override { return DpiX_; }
    int LogPixelsY() const override { return DpiY_; }
    TTextExtent Measure(const QString& Text) override {
        ++Measures;
        return Extent(SelectedFont(), Text);
    }
    void TextOut(int X, int Y, const QString& Text) override { Add(Call(TCall::TextOut, X, Y, 0, 0, Text)); }
    void TextOutClipped(int X, int Y, const TClipRect& Clip, const QString& Text) override {
        TCall C = Call(TCall::ClippedText, X, Y, 0, 0, Text);
        C.Clip = Clip;
        Add(C);
    }
    void Line(int X1, int Y1, int X2, int Y2) override { Add(Call(TCall::Line, X1, Y1, X2, Y2)); }
    void StartDoc(const QString& Name) override { Add(Call(TCall::StartDoc, 0, 0, 0, 0, Name)); }
    void StartPage() override { Add(Call(TCall::StartPage)); }
    void EndPage() override { Add(Call(TCall::EndPage)); }
    void EndDoc() override { Add(Call(TCall::EndDoc)); }

    std::shared_ptr<TRecording> Recording;
    int Measures = 0;

private:
    static TCall Call(TCall::TKind Kind, int X = 0, int Y = 0, int X2 = 0, int Y2 = 0, const QString& Text = {}) {
        TCall C;
        C.Kind = Kind;
        C.X = X;
        C.Y = Y;
        C.X2 = X2;
        C.Y2 = Y2;
        C.Text = Text;
        return C;
    }
    void Add(TCall Call) {
        if (Call.Kind == TCall::TextOut || Call.Kind == TCall::ClippedText)
            Call.Font = *SelectedFont();
        if (Call.Kind == TCall::Line)
            Call.PenWidth = SelectedPen()->Width;
        Recording->Calls.push_back(std::move(Call));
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
        std::vector<TRecording> J;
        for (const auto& Context : Jobs)
            for (const TCall& Call : Context->Calls) {
                if (Call.Kind == TCall::StartDoc)
                    J.emplace_back();
                if (!J.empty())
                    J.back().Calls.push_back(Call);
            }
        return J;
    }

    std::optional<std::vector<TPrinterEntry>> DefaultPrinterRecords() override { return Records; }
    std::vector<TPrinterEntry> LocalPrinters() override { return Local; }
    std::optional<QString> SystemDefaultPrinter() override { return SystemDefault; }
    std::unique_ptr<IPrinterCanvas> CreateInformationContext(const TPrinterEntry&, const TDeviceMode& Mode) override {
        InformationModes.push_back(Mode);
        if (RefuseInformationContext)
            return nullptr;
        return std::make_unique<TRecordingCanvas>(std::make_shared<TRecording>(), HorzRes, VertRes);
    }
    std::unique_ptr<IPrinterCanvas> CreateDeviceContext(const TPrinterEntry&, const TDeviceMode& Mode) override {
        DeviceModes.push_back(Mode);
        if (!Accept(Mode))
            return nullptr;
        Jobs.push_back(std::make_shared<TRecording>());
        return std::make_unique<TRecordingCanvas>(Jobs.back(), HorzResFor ? HorzResFor(Mode) : HorzRes, VertRes);
    }
};

class TFakePageChooser : public IPageChooser {
public:
    std::optional<std::vector<bool>> Answer; // nullopt: keep all ticked
    bool Cancel = false;
    int Asked = -1; // pages offered
    std::optional<TDestination> Offered;
    std::optional<QString> Printer; // the printer chosen (nullopt: the one offered)
    bool ChoosePages(std::vector<bool>& Ticked, TDestination& Destination) override {
        Asked = static_cast<int>(Ticked.size());
        Offered = Destination;
        if (Printer)
            Destination.Printer = *Printer;
        if (Cancel)
            return false;
        if (Answer)
            Ticked = *Answer;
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
    int Ask(const std::string& Text, TMessageKind Kind, unsigned) override {
        Shown.push_back({"", Text, Kind});
        return ResultOk;
    }
    int AskWithCaption(const std::string& Caption, const std::string& Text, TMessageKind Kind, unsigned) override {
        Shown.push_back({Caption, Text, Kind});
        return ResultOk;
    }
    std::vector<TMessage> Shown;
};

// Expects f to throw E with exactly text.
template <class E, class F>
void ExpectError(F&& Fn, const std::string& Text) {
    EXPECT_THROW_MESAJ(Fn(), E, Text);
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
    static void Set(const QString& Key, const QString& Value) {
        QSettings S(QSettings::UserScope, "Brevok", "Pondix 2000");
        S.setValue(Key, Value);
    }
    static QVariant Get(const QString& Key) {
        QSettings S(QSettings::UserScope, "Brevok", "Pondix 2000");
        return S.value(Key);
    }

    QTemporaryDir Dir_;
};

} // namespace kpv

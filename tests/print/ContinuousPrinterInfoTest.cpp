// The continuous-paper printer layer against fake printers and settings in a temporary folder:
// settings read and written back, document types, fonts and pens, unit conversions, the
// choice of the default printer and the device contexts.
#include "ContinuousFakes.h"

#include "print/continuous/EPrintFail.h"
#include "print/continuous/TCustomFont.h"

#include <gmock/gmock.h>

using namespace kpv;
using namespace kpv::print;
using namespace kpv::print::test;

namespace {

class PrinterInfoTest : public TSettingsFixture {
protected:
    std::unique_ptr<PrinterInfo> Make() { return std::make_unique<PrinterInfo>(printers, messages); }

    TFakePrinterSystem printers;
    TFakeMessages messages;
};

TEST_F(PrinterInfoTest, FirstUseWritesEveryDefault) {
    auto info = Make();
    EXPECT_EQ(Get("General/CustomFont"), "Nu");
    EXPECT_EQ(Get("General/Landscape"), "Da");
    EXPECT_EQ(Get("General/PrinterSize"), "A4");
    EXPECT_EQ(Get("General/Delta la stanga"), "0");
    EXPECT_EQ(Get("General/Laser"), "0");
    EXPECT_EQ(Get("General/Resolution"), "-2");
    EXPECT_EQ(Get("TipDocument"), "0");
    EXPECT_EQ(Get("DefaultDocumwnt"), "0");
    EXPECT_EQ(Get("Custom Font/Font Text/TypeFace"), "Times New Roman");
    EXPECT_EQ(Get("Custom Font/Font Text/Size").toInt(), 3);
    EXPECT_EQ(Get("Custom Font/Font Text/Bold"), "Nu");
    EXPECT_EQ(Get("Custom Font/Font Text/Italic"), "Nu");
    EXPECT_TRUE(messages.Shown.empty());

    // Continuous paper: the information context sees the user paper, 50 mm long, landscape.
    ASSERT_EQ(printers.InformationModes.size(), 1u);
    const TDeviceMode& mode = printers.InformationModes[0];
    EXPECT_EQ(mode.PaperSize, TDeviceMode::PaperUser);
    EXPECT_TRUE(mode.Landscape);
    EXPECT_EQ(mode.PaperWidth, 3400);
    EXPECT_EQ(mode.PaperLength, 500);
    EXPECT_EQ(mode.PrintQuality, -2);
    EXPECT_TRUE(mode.Monochrome);
}

TEST_F(PrinterInfoTest, ResolutionIsReadOnceAndRepairedWhenNotANumber) {
    Set("General/Resolution", "300");
    LoadPrinterResolution();
    Set("General/Resolution", "600"); // a later change waits for the next start
    EXPECT_EQ(Make()->DeviceMode().PrintQuality, 300);

    Set("General/Resolution", "inalta");
    LoadPrinterResolution();
    EXPECT_EQ(PrinterResolution(), -2);
    EXPECT_EQ(Get("General/Resolution"), "-2");
}

struct TypeCase {
    const char* name;
    QString type;
    int delta;
    int paperWidth;
    int thickPen;
    int rowSlots;
    int documentType;
};

class DocumentTypes : public PrinterInfoTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(DocumentTypes, DecidePaperPenAndRowSlots) {
    const TypeCase& c = GetParam();
    Set("TipDocument", c.type);
    Set("General/Delta la stanga", QString::number(c.delta));
    auto info = Make();
    EXPECT_EQ(info->PaperWidth(), c.paperWidth);
    EXPECT_EQ(info->DeviceMode().PaperWidth, c.paperWidth);
    EXPECT_EQ(info->ThickPen()->Width, c.thickPen);
    EXPECT_EQ(info->ThinPen()->Width, 0);
    EXPECT_EQ(info->RowSlots(), c.rowSlots);
    EXPECT_EQ(info->DocumentType(), c.documentType);
    EXPECT_EQ(Get("TipDocument"), c.type.isEmpty() ? QStringLiteral("0") : c.type);
}

INSTANTIATE_TEST_SUITE_P(Table, DocumentTypes,
                         ::testing::Values(TypeCase{"t0", "0", 0, 3400, 7, 23, 0}, TypeCase{"t1", "1", 0, 3400, 7, 30, 1},
                                           TypeCase{"t2", "2", 0, 2100, 3, 17, 2}, TypeCase{"t3", "3", 0, 2100, 3, 20, 3},
                                           TypeCase{"t4", "4", 0, 2100, 3, 20, 4},
                                           TypeCase{"t5", "5", 0, 2900, 7, 23, 0},
                                           TypeCase{"t6_with_delta", "6", 25, 2925, 7, 23, 0},
                                           TypeCase{"t2_with_delta", "2", 100, 2200, 3, 17, 2},
                                           TypeCase{"empty_is_0", "", 0, 3400, 7, 23, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterInfoTest, UnknownTypeIsRefusedBeforeAnyPrinterIsLookedFor) {
    Set("TipDocument", "9");
    ExpectError<std::runtime_error>([&] { Make(); }, "Nu cunosc tipul documentului");
    EXPECT_TRUE(printers.InformationModes.empty());
}

TEST_F(PrinterInfoTest, SettingsThatAreNotNumbersStopWithTheConversionError) {
    for (const auto& [key, text] : {std::pair<QString, QString>{"General/Laser", "x1"},
                                    {"General/Delta la stanga", "1,5"},
                                    {"TipDocument", "doi"}}) {
        SCOPED_TRACE(key.toStdString());
        QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").clear();
        Set(key, text);
        ExpectError<std::runtime_error>([&] { Make(); }, "'" + text.toStdString() + "' is not a valid integer value");
        EXPECT_TRUE(printers.InformationModes.empty());
    }
}

TEST_F(PrinterInfoTest, YesIsOnlyDaWithItsCase) {
    Set("General/Landscape", "da");
    Set("General/CustomFont", "DA");
    auto info = Make();
    EXPECT_FALSE(info->Landscape());
    EXPECT_FALSE(info->CustomFont());
    EXPECT_EQ(Get("General/Landscape"), "Nu");
    EXPECT_EQ(Get("General/CustomFont"), "Nu");
}

struct LaserCase {
    const char* name;
    QString type, size, landscape;
    int paper;
    bool expectLandscape;
};

class LaserSheets : public PrinterInfoTest, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(LaserSheets, TakeTheirSizeAndOrientation) {
    const LaserCase& c = GetParam();
    Set("General/Laser", "1");
    Set("TipDocument", c.type);
    Set("General/PrinterSize", c.size);
    Set("General/Landscape", c.landscape);
    auto info = Make();
    auto dc = info->CreateLengthDC(0, true);
    ASSERT_TRUE(dc);
    ASSERT_EQ(printers.DeviceModes.size(), 1u);
    EXPECT_EQ(printers.DeviceModes[0].PaperSize, c.paper);
    EXPECT_EQ(printers.DeviceModes[0].Landscape, c.expectLandscape);
    EXPECT_FALSE(printers.DeviceModes[0].PrintQuality.has_value());
    EXPECT_EQ(Get("General/PrinterSize"), c.size);
}

INSTANTIATE_TEST_SUITE_P(Table, LaserSheets,
                         ::testing::Values(LaserCase{"t2_A3_portrait", "2", "A3", "Nu", TDeviceMode::PaperA3, false},
                                           LaserCase{"t2_A4_landscape", "2", "A4", "Da", TDeviceMode::PaperA4, true},
                                           LaserCase{"t2_Letter_is_A4", "2", "Letter", "Da", TDeviceMode::PaperA4, true},
                                           LaserCase{"t0_always_A3_landscape", "0", "A4", "Nu", TDeviceMode::PaperA3, true},
                                           LaserCase{"t6_is_t0", "6", "A4", "Nu", TDeviceMode::PaperA3, true},
                                           LaserCase{"t1_A3_landscape", "1", "A4", "Nu", TDeviceMode::PaperA3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterInfoTest, LaserWithTypeThreeOrFourIsRefused) {
    Set("General/Laser", "1");
    for (const char* type : {"3", "4"}) {
        Set("TipDocument", type);
        auto info = Make();
        ExpectError<std::runtime_error>([&] { info->CreateLengthDC(0, true); }, std::string("Nu cunosc TipDocument ") + type + " (Laser)");
    }
}

TEST_F(PrinterInfoTest, SheetContextsThatCannotBeMadeSayWhich) {
    Set("General/Laser", "1");
    printers.Accept = [](const TDeviceMode&) { return false; };
    Set("TipDocument", "2");
    ExpectError<EPrintFail>([&] { Make()->CreateLengthDC(0, true); }, "PrinterInfo::Create Could not create A4DC");
    Set("TipDocument", "0");
    ExpectError<EPrintFail>([&] { Make()->CreateLengthDC(0, true); }, "PrinterInfo::Create Could not create A3DC");
}

struct ChoiceCase {
    const char* name;
    std::optional<std::vector<TPrinterEntry>> records;
    std::vector<TPrinterEntry> local;
    std::optional<QString> systemDefault;
    QString chosen;   // empty: refused
    std::string error;
};

class PrinterChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PrinterChoice, FindsTheOneDefaultOrSaysWhy) {
    const ChoiceCase& c = GetParam();
    TFakePrinterSystem printers;
    printers.Records = c.records;
    printers.Local = c.local;
    printers.SystemDefault = c.systemDefault;
    if (c.chosen.isEmpty()) {
        ExpectError<EPrintFail>([&] { ChooseDefaultPrinter(printers); }, c.error);
    } else {
        EXPECT_EQ(ChooseDefaultPrinter(printers).Name, c.chosen);
    }
}

const TPrinterEntry kA{"A", "drv", false};
const TPrinterEntry kB{"B", "drv", false};
const TPrinterEntry kAdef{"A", "drv", true};

INSTANTIATE_TEST_SUITE_P(
    Table, PrinterChoice,
    ::testing::Values(
        ChoiceCase{"record_of_the_default", std::vector{kB}, {kA}, "A", "B", ""},
        ChoiceCase{"no_record", std::vector<TPrinterEntry>{}, {kA}, "A", "", "PrinterInfo::Create needs larger array"},
        ChoiceCase{"two_records", std::vector{kA, kB}, {kA}, "A", "",
                   "PrinterInfo::Create found more then one Default Printer !"},
        ChoiceCase{"no_local_printer", std::nullopt, {}, "A", "",
                   "PrinterInfo::Logica de imprimanta specifica Windows 2000/NT a esuat. Exista vreo imprimanta "
                   "configurata si accesibila utilizatorului curent?"},
        ChoiceCase{"no_system_default", std::nullopt, {kA}, std::nullopt, "",
                   "Nu pot bloca memoria necesara acestui proces"},
        ChoiceCase{"by_attribute", std::nullopt, {kB, kAdef}, "X", "A", ""},
        ChoiceCase{"by_name", std::nullopt, {kA, kB}, "B", "B", ""},
        ChoiceCase{"name_case_matters", std::nullopt, {kA, kB}, "b", "",
                   "PrinterInfo::Din 2 imprimante identificate nici una nu pare a fi implicita."},
        ChoiceCase{"single_without_mark", std::nullopt, {kA}, "X", "A", ""},
        ChoiceCase{"attribute_and_name_are_two", std::nullopt, {kAdef, kB}, "B", "",
                   "PrinterInfo::Logica de imprimanta specifica Windows 2000 a gasit cel putin 2 imprimante implicite. "
                   "Imprimarea nu poate continua!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterInfoTest, InformationContextThatCannotBeMadeStopsThePrint) {
    printers.RefuseInformationContext = true;
    ExpectError<EPrintFail>([&] { Make(); }, "PrinterInfo::Create Could not create Information Context");
}

TEST_F(PrinterInfoTest, ScalesInPageUnits) {
    printers.VertRes = 3281;
    auto info = Make();
    // 1000 * 3281 * 48109 overflows 32 bits: the vertical scale works in 64.
    EXPECT_EQ(info->ScaleV(1000), 10002);
    EXPECT_EQ(info->ScaleV(328), 3280);
    EXPECT_EQ(info->ScaleV(6), 60);
    EXPECT_EQ(info->K(), 10002);
    EXPECT_EQ(info->ScaleH(15), 150);
    EXPECT_EQ(info->ScaleH(-3), -30);
    EXPECT_THROW(info->ScaleH(300000), std::overflow_error);
}

TEST_F(PrinterInfoTest, DeltaCutsTheHeightAfterFontsAndScaleAreTaken) {
    Set("General/Delta la stanga", "100");
    printers.VertRes = 3281;
    auto info = Make();
    EXPECT_EQ(info->C(), 100); // ScaleV(100) div 10 with the whole height
    EXPECT_EQ(info->H(), 3181);
    EXPECT_EQ(info->K(), 10002);
    EXPECT_EQ(info->TitleFont()->Height, 200);
}

struct FontCase {
    const char* name;
    QString type;
    // Title, Subtitle, Heading, SmallBold, ColumnHeader, Rotated, Text, BoldText
    std::array<int, 8> heights;
    QString textFace;
    int headerWeight;
};

class Fonts : public PrinterInfoTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(Fonts, FollowTheDocumentType) {
    const FontCase& c = GetParam();
    Set("TipDocument", c.type);
    printers.VertRes = 3281; // ScaleV(n) = 10 n for these n
    auto info = Make();
    const std::array<const TPrinterFont*, 8> fonts{info->TitleFont(),        info->SubtitleFont(),
                                                   info->HeadingFont(),      info->SmallBoldFont(),
                                                   info->ColumnHeaderFont(), info->RotatedHeaderFont(),
                                                   info->TextFont(),         info->BoldTextFont()};
    for (size_t i = 0; i < fonts.size(); ++i) {
        ASSERT_TRUE(fonts[i]);
        EXPECT_EQ(fonts[i]->Height, c.heights[i]) << "font " << i;
        EXPECT_EQ(fonts[i]->Escapement, i == 5 ? 900 : 0) << "font " << i;
    }
    EXPECT_EQ(info->TextFont()->Face, c.textFace);
    EXPECT_EQ(info->RotatedHeaderFont()->Face, c.textFace);
    EXPECT_EQ(info->BoldTextFont()->Face, "Times New Roman");
    EXPECT_EQ(info->ColumnHeaderFont()->Weight, c.headerWeight);
    EXPECT_EQ(info->RotatedHeaderFont()->Weight, c.headerWeight);
    EXPECT_EQ(info->TextFont()->Weight, 400);
    EXPECT_EQ(info->SubtitleFont()->Weight, 400);
    EXPECT_EQ(info->TitleFont()->Weight, 700);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Fonts,
    ::testing::Values(FontCase{"t0", "0", {200, 110, 120, 60, 40, 40, 40, 40}, "Times New Roman", 700},
                      FontCase{"t1", "1", {180, 110, 100, 60, 35, 35, 30, 30}, "Times New Roman", 700},
                      FontCase{"t2", "2", {200, 110, 120, 60, 52, 52, 52, 52}, "Times New Roman", 700},
                      FontCase{"t3", "3", {200, 110, 120, 60, 42, 42, 36, 36}, "Times New Roman", 700},
                      FontCase{"t4", "4", {200, 110, 120, 60, 52, 62, 58, 52}, "Tahoma", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterInfoTest, CustomFontIsAnnouncedAndLeavesTheTextFontUnmade) {
    Set("General/CustomFont", "Da");
    Set("Custom Font/Font Text/TypeFace", "Courier");
    Set("Custom Font/Font Text/Bold", "Da");
    auto info = Make();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Caption, "Pondix 2001");
    EXPECT_EQ(messages.Shown[0].Text, "Ups! Custom-fonturile nu sunt disponibile inca!");
    EXPECT_EQ(messages.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(info->TextFont(), nullptr);
    EXPECT_NE(info->BoldTextFont(), nullptr);
    // The record is written back as it was read.
    EXPECT_EQ(Get("Custom Font/Font Text/TypeFace"), "Courier");
    EXPECT_EQ(Get("Custom Font/Font Text/Bold"), "Da");
    EXPECT_EQ(Get("Custom Font/Font Text/Italic"), "Nu");
    EXPECT_EQ(Get("General/CustomFont"), "Da");
}

TEST_F(PrinterInfoTest, CustomFontRecordReadsOnlyWhatExists) {
    Set("Custom Font/Titlu/Size", "14");
    Set("Custom Font/Titlu/Italic", "Da");
    {
        TCustomFont record("Titlu");
        EXPECT_EQ(record.TypeFace, "");
        EXPECT_EQ(record.Size, 14);
        EXPECT_TRUE(record.Italic);
        EXPECT_FALSE(record.Bold);
    }
    EXPECT_EQ(Get("Custom Font/Titlu/TypeFace"), "");
    EXPECT_EQ(Get("Custom Font/Titlu/Bold"), "Nu");
}

TEST_F(PrinterInfoTest, LengthContextRetriesLongerAndRemeasures) {
    printers.Accept = [](const TDeviceMode& m) { return m.PaperLength >= 5; };
    auto info = Make();
    printers.HorzRes = 4321;
    printers.VertRes = 1641; // half the height: K follows it
    auto dc = info->CreateLengthDC(0, true);
    ASSERT_TRUE(dc);
    ASSERT_EQ(printers.DeviceModes.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(printers.DeviceModes[static_cast<size_t>(i)].PaperLength, i);
    EXPECT_EQ(printers.DeviceModes.back().PaperSize, TDeviceMode::PaperUser);
    EXPECT_EQ(printers.DeviceModes.back().PaperWidth, 3400);
    EXPECT_EQ(info->PageWidth(), 4321);
    EXPECT_EQ(info->H(), 1641);
    EXPECT_EQ(info->K(), info->ScaleV(1000));
    EXPECT_EQ(info->TitleFont()->Height, 200); // fonts keep their first heights
}

TEST_F(PrinterInfoTest, LengthContextGivesUpAfterABoundedNumberOfLengths) {
    printers.Accept = [](const TDeviceMode&) { return false; };
    auto info = Make();
    ExpectError<EPrintFail>([&] { info->CreateLengthDC(0, true); }, "Nu pot genera DC cu lungimea " + std::to_string(PrinterInfo::MaxLengthRetries - 1));
    EXPECT_EQ(printers.DeviceModes.size(), size_t(PrinterInfo::MaxLengthRetries));
}

TEST_F(PrinterInfoTest, LengthWithoutRetryIsInMillimetres) {
    printers.Accept = [](const TDeviceMode& m) { return m.PaperLength != 2500; };
    auto info = Make();
    EXPECT_TRUE(info->CreateLengthDC(120, false));
    EXPECT_EQ(printers.DeviceModes.back().PaperLength, 1200);
    ExpectError<EPrintFail>([&] { info->CreateLengthDC(250, false); }, "Nu pot genera DC cu lungimea 250");
    EXPECT_EQ(printers.DeviceModes.size(), 2u);
}

} // namespace

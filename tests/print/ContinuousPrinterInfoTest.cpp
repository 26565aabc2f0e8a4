// The continuous-paper printer layer against fake printers and settings in a temporary folder:
// settings read and written back, document types, fonts and pens, unit conversions, the
// choice of the default printer and the device contexts.
#include "ContinuousFakes.h"

#include "print/continuous/EPrintFail.h"
#include "print/continuous/TCustomFont.h"

#include <gmock/gmock.h>

namespace kpv {

namespace {

// Builds PrinterInfo on a fake printer system and checks three things: its getters, the settings
// it leaves behind and the device modes it asked the fake for. Construction does the early work:
// it reads the settings, writes them back, refuses bad ones, makes the information context and
// takes fonts and scales. A test therefore arranges settings and fake fields first, calls Make,
// then reads results. Contexts for drawing come later from CreateLengthDC, and the fake logs those
// modes in DeviceModes, apart from InformationModes. The table-driven suites reuse this fixture,
// except the choice of the default printer, which needs just a fake printer system.
class ContinuousPrinterInfo : public TSettingsFixture {
protected:
    // Settings must be in place before this call, because the constructor reads them. The printer
    // fake stays in use afterwards: a test may change its resolution on a live object and see the
    // change at the next CreateLengthDC.
    std::unique_ptr<PrinterInfo> Make() { return std::make_unique<PrinterInfo>(Printers_, Messages_); }

    TFakePrinterSystem Printers_;
    TFakeMessages Messages_;
};

TEST_F(ContinuousPrinterInfo, FirstUseWritesEveryDefault) {
    auto Info = Make();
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
    EXPECT_TRUE(Messages_.Shown.empty());

    // Continuous paper: the information context sees the user paper, 50 mm long, landscape.
    ASSERT_EQ(Printers_.InformationModes.size(), 1u);
    const TDeviceMode& Mode = Printers_.InformationModes[0];
    EXPECT_EQ(Mode.PaperSize, TDeviceMode::PaperUser);
    EXPECT_TRUE(Mode.Landscape);
    // Tenths of a millimetre: 3400 is the 340 mm width of document type 0 with a zero delta, and
    // 500 is the 50 mm length. The quality of -2 below is the default resolution setting passed on
    // unchanged.
    EXPECT_EQ(Mode.PaperWidth, 3400);
    EXPECT_EQ(Mode.PaperLength, 500);
    EXPECT_EQ(Mode.PrintQuality, -2);
    EXPECT_TRUE(Mode.Monochrome);
}

TEST_F(ContinuousPrinterInfo, ResolutionIsReadOnceAndRepairedWhenNotANumber) {
    Set("General/Resolution", "300");
    // The value is cached outside PrinterInfo, so objects built later share it. Here 300 is
    // loaded, the setting then becomes 600, and a new PrinterInfo still asks for 300.
    LoadPrinterResolution();
    Set("General/Resolution", "600"); // a later change waits for the next start
    EXPECT_EQ(Make()->DeviceMode().PrintQuality, 300);

    Set("General/Resolution", "inalta");
    // Text that is no number falls back to -2 and the repaired value is stored. The other numeric
    // settings behave differently: they stop the construction with an error.
    LoadPrinterResolution();
    EXPECT_EQ(PrinterResolution(), -2);
    EXPECT_EQ(Get("General/Resolution"), "-2");
}

struct TypeCase {
    const char* Name;
    QString Type;
    // Added to the paper width in tenths of a millimetre, so 25 turns 2900 into 2925.
    int Delta;
    int PaperWidth;
    int ThickPen;
    int RowSlots;
    // The type after resolution, which can differ from the text in the setting: "5" and "6" behave
    // as type 0 on narrower paper.
    int DocumentType;
};

class DocumentTypes : public ContinuousPrinterInfo, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(DocumentTypes, DecidePaperPenAndRowSlots) {
    const TypeCase& C = GetParam();
    Set("TipDocument", C.Type);
    Set("General/Delta la stanga", QString::number(C.Delta));
    auto Info = Make();
    EXPECT_EQ(Info->PaperWidth(), C.PaperWidth);
    EXPECT_EQ(Info->DeviceMode().PaperWidth, C.PaperWidth);
    EXPECT_EQ(Info->ThickPen()->Width, C.ThickPen);
    EXPECT_EQ(Info->ThinPen()->Width, 0);
    EXPECT_EQ(Info->RowSlots(), C.RowSlots);
    EXPECT_EQ(Info->DocumentType(), C.DocumentType);
    // The setting keeps the user's own text, so "6" stays "6" although DocumentType() answers 0.
    // An empty setting is the exception and is filled in as "0".
    EXPECT_EQ(Get("TipDocument"), C.Type.isEmpty() ? QStringLiteral("0") : C.Type);
}

// Pen and row slots don't follow one rule: the 2100 papers get the 3-wide pen and the others 7,
// while row slots go by type. Type 6 with delta 25 gives 2900 + 25 = 2925, and still the 23 slots
// of type 0.
INSTANTIATE_TEST_SUITE_P(
    Table, DocumentTypes,
    ::testing::Values(TypeCase{"t0", "0", 0, 3400, 7, 23, 0}, TypeCase{"t1", "1", 0, 3400, 7, 30, 1},
                      TypeCase{"t2", "2", 0, 2100, 3, 17, 2}, TypeCase{"t3", "3", 0, 2100, 3, 20, 3},
                      TypeCase{"t4", "4", 0, 2100, 3, 20, 4}, TypeCase{"t5", "5", 0, 2900, 7, 23, 0},
                      TypeCase{"t6_with_delta", "6", 25, 2925, 7, 23, 0},
                      TypeCase{"t2_with_delta", "2", 100, 2200, 3, 17, 2},
                      TypeCase{"empty_is_0", "", 0, 3400, 7, 23, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ContinuousPrinterInfo, UnknownTypeIsRefusedBeforeAnyPrinterIsLookedFor) {
    Set("TipDocument", "9");
    ExpectError<std::runtime_error>([&] { Make(); }, "Nu cunosc tipul documentului");
    // No recorded mode means the type was refused before the information context was asked for, so
    // a bad type is reported even where the printer would fail too.
    EXPECT_TRUE(Printers_.InformationModes.empty());
}

TEST_F(ContinuousPrinterInfo, SettingsThatAreNotNumbersStopWithTheConversionError) {
    // Whole numbers are required: "1,5" is refused just like plain words, and the message quotes
    // the stored text as it is.
    for (const auto& [Key, Text] : {std::pair<QString, QString>{"General/Laser", "x1"},
                                    {"General/Delta la stanga", "1,5"},
                                    {"TipDocument", "doi"}}) {
        SCOPED_TRACE(Key.toStdString());
        // Without this clearing, the bad text of the previous round would still be stored and
        // could be the one reported, hiding whether the current key is checked.
        QSettings(QSettings::UserScope, "Brevok", "Pondix 2000").clear();
        Set(Key, Text);
        ExpectError<std::runtime_error>([&] { Make(); }, "'" + Text.toStdString() + "' is not a valid integer value");
        EXPECT_TRUE(Printers_.InformationModes.empty());
    }
}

// The comparison is exact, so "da" and "DA" both count as no. The write-back then replaces them
// with "Nu", which means a wrongly cased yes is lost from the settings after one construction.
TEST_F(ContinuousPrinterInfo, YesIsOnlyDaWithItsCase) {
    Set("General/Landscape", "da");
    Set("General/CustomFont", "DA");
    auto Info = Make();
    EXPECT_FALSE(Info->Landscape());
    EXPECT_FALSE(Info->CustomFont());
    EXPECT_EQ(Get("General/Landscape"), "Nu");
    EXPECT_EQ(Get("General/CustomFont"), "Nu");
}

struct LaserCase {
    const char* Name;
    QString Type, Size, Landscape;
    // The paper expected in the device mode, which for most rows is not the one named by Size.
    int Paper;
    bool ExpectLandscape;
};

class LaserSheets : public ContinuousPrinterInfo, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(LaserSheets, TakeTheirSizeAndOrientation) {
    const LaserCase& C = GetParam();
    Set("General/Laser", "1");
    Set("TipDocument", C.Type);
    Set("General/PrinterSize", C.Size);
    Set("General/Landscape", C.Landscape);
    auto Info = Make();
    auto Dc = Info->CreateLengthDC(0, true);
    ASSERT_TRUE(Dc);
    // One mode only: a laser sheet has a fixed size, so an accepted request needs no search
    // through lengths as continuous paper does.
    ASSERT_EQ(Printers_.DeviceModes.size(), 1u);
    EXPECT_EQ(Printers_.DeviceModes[0].PaperSize, C.Paper);
    EXPECT_EQ(Printers_.DeviceModes[0].Landscape, C.ExpectLandscape);
    // Sheets leave the print quality unset, unlike the continuous-paper information mode, which
    // carries the resolution setting.
    EXPECT_FALSE(Printers_.DeviceModes[0].PrintQuality.has_value());
    // The stored size survives even when another paper is used: "Letter" prints on A4 and stays
    // "Letter" in the settings.
    EXPECT_EQ(Get("General/PrinterSize"), C.Size);
}

// Type 2 alone follows the size and orientation settings, with an unknown size taken as A4. Types
// 0, 1 and 6 get A3 landscape although their rows ask for A4 and "Nu".
INSTANTIATE_TEST_SUITE_P(
    Table, LaserSheets,
    ::testing::Values(LaserCase{"t2_A3_portrait", "2", "A3", "Nu", TDeviceMode::PaperA3, false},
                      LaserCase{"t2_A4_landscape", "2", "A4", "Da", TDeviceMode::PaperA4, true},
                      LaserCase{"t2_Letter_is_A4", "2", "Letter", "Da", TDeviceMode::PaperA4, true},
                      LaserCase{"t0_always_A3_landscape", "0", "A4", "Nu", TDeviceMode::PaperA3, true},
                      LaserCase{"t6_is_t0", "6", "A4", "Nu", TDeviceMode::PaperA3, true},
                      LaserCase{"t1_A3_landscape", "1", "A4", "Nu", TDeviceMode::PaperA3, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ContinuousPrinterInfo, LaserWithTypeThreeOrFourIsRefused) {
    Set("General/Laser", "1");
    for (const char* type : {"3", "4"}) {
        Set("TipDocument", type);
        // Construction succeeds for these types, which are valid on continuous paper. The refusal
        // comes from CreateLengthDC, once a sheet is really needed.
        auto Info = Make();
        ExpectError<std::runtime_error>([&] { Info->CreateLengthDC(0, true); },
                                        std::string("Nu cunosc TipDocument ") + type + " (Laser)");
    }
}

TEST_F(ContinuousPrinterInfo, SheetContextsThatCannotBeMadeSayWhich) {
    Set("General/Laser", "1");
    // This refuses the drawing contexts but not the information context, so Make gets through and
    // the error names the sheet. With no size stored, type 2 falls to the default A4, while type 0
    // always wants A3.
    Printers_.Accept = [](const TDeviceMode&) { return false; };
    Set("TipDocument", "2");
    ExpectError<EPrintFail>([&] { Make()->CreateLengthDC(0, true); }, "PrinterInfo::Create Could not create A4DC");
    Set("TipDocument", "0");
    ExpectError<EPrintFail>([&] { Make()->CreateLengthDC(0, true); }, "PrinterInfo::Create Could not create A3DC");
}

struct ChoiceCase {
    const char* Name;
    // Absent and empty mean different things. With nullopt the choice goes on to the Local list;
    // an empty vector is an answer without a printer and is refused at once.
    std::optional<std::vector<TPrinterEntry>> Records;
    std::vector<TPrinterEntry> Local;
    // Compared by name with the Local entries, with case. When it is nullopt the choice is
    // refused, even with a printer in the list.
    std::optional<QString> SystemDefault;
    QString Chosen; // empty: refused
    std::string Error;
};

class PrinterChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PrinterChoice, FindsTheOneDefaultOrSaysWhy) {
    const ChoiceCase& C = GetParam();
    TFakePrinterSystem Printers;
    Printers.Records = C.Records;
    Printers.Local = C.Local;
    Printers.SystemDefault = C.SystemDefault;
    if (C.Chosen.isEmpty()) {
        ExpectError<EPrintFail>([&] { ChooseDefaultPrinter(Printers); }, C.Error);
    } else {
        EXPECT_EQ(ChooseDefaultPrinter(Printers).Name, C.Chosen);
    }
}

const TPrinterEntry PrinterA{"A", "drv", false};
const TPrinterEntry PrinterB{"B", "drv", false};
// Same name as PrinterA, but with the third field set, which marks the entry as default by
// attribute.
const TPrinterEntry PrinterADefault{"A", "drv", true};

// A single record wins outright: B is chosen although the system default and the local list both
// say A. Without records, the marked entry and the one named as system default are both counted. A
// marked plus B named makes two and is refused; none at all is refused too, unless the list holds
// a single printer, which is then taken.
INSTANTIATE_TEST_SUITE_P(
    Table, PrinterChoice,
    ::testing::Values(
        ChoiceCase{"record_of_the_default", std::vector{PrinterB}, {PrinterA}, "A", "B", ""},
        ChoiceCase{"no_record",
                   std::vector<TPrinterEntry>{},
                   {PrinterA},
                   "A",
                   "",
                   "PrinterInfo::Create needs larger array"},
        ChoiceCase{"two_records",
                   std::vector{PrinterA, PrinterB},
                   {PrinterA},
                   "A",
                   "",
                   "PrinterInfo::Create found more then one Default Printer !"},
        ChoiceCase{"no_local_printer",
                   std::nullopt,
                   {},
                   "A",
                   "",
                   "PrinterInfo::Logica de imprimanta specifica Windows 2000/NT a esuat. Exista vreo imprimanta "
                   "configurata si accesibila utilizatorului curent?"},
        ChoiceCase{"no_system_default",
                   std::nullopt,
                   {PrinterA},
                   std::nullopt,
                   "",
                   "Nu pot bloca memoria necesara acestui proces"},
        ChoiceCase{"by_attribute", std::nullopt, {PrinterB, PrinterADefault}, "X", "A", ""},
        ChoiceCase{"by_name", std::nullopt, {PrinterA, PrinterB}, "B", "B", ""},
        ChoiceCase{"name_case_matters",
                   std::nullopt,
                   {PrinterA, PrinterB},
                   "b",
                   "",
                   "PrinterInfo::Din 2 imprimante identificate nici una nu pare a fi implicita."},
        ChoiceCase{"single_without_mark", std::nullopt, {PrinterA}, "X", "A", ""},
        ChoiceCase{"attribute_and_name_are_two",
                   std::nullopt,
                   {PrinterADefault, PrinterB},
                   "B",
                   "",
                   "PrinterInfo::Logica de imprimanta specifica Windows 2000 a gasit cel putin 2 imprimante implicite. "
                   "Imprimarea nu poate continua!"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ContinuousPrinterInfo, InformationContextThatCannotBeMadeStopsThePrint) {
    // A switch separate from Accept, which decides about the contexts made for drawing.
    Printers_.RefuseInformationContext = true;
    ExpectError<EPrintFail>([&] { Make(); }, "PrinterInfo::Create Could not create Information Context");
}

TEST_F(ContinuousPrinterInfo, ScalesInPageUnits) {
    Printers_.VertRes = 3281;
    auto Info = Make();
    // 1000 * 3281 * 48109 overflows 32 bits: the vertical scale works in 64.
    EXPECT_EQ(Info->ScaleV(1000), 10002);
    // The fraction is dropped, not rounded: at about 10.002 pixels a unit, 328 gives some 3280.66
    // and the result is 3280.
    EXPECT_EQ(Info->ScaleV(328), 3280);
    EXPECT_EQ(Info->ScaleV(6), 60);
    EXPECT_EQ(Info->K(), 10002);
    EXPECT_EQ(Info->ScaleH(15), 150);
    EXPECT_EQ(Info->ScaleH(-3), -30);
    // The result, about 3000000, would itself fit in 32 bits. The horizontal scale still refuses
    // so large an input by throwing, so a caller never gets a wrapped coordinate.
    EXPECT_THROW(Info->ScaleH(300000), std::overflow_error);
}

TEST_F(ContinuousPrinterInfo, DeltaCutsTheHeightAfterFontsAndScaleAreTaken) {
    Set("General/Delta la stanga", "100");
    Printers_.VertRes = 3281;
    auto Info = Make();
    EXPECT_EQ(Info->C(), 100); // ScaleV(100) div 10 with the whole height
    // The height falls from 3281 to 3181 after the rest is settled. Had it been cut first, K would
    // come out near 9697 instead of 10002 and the title font would be lower than 200.
    EXPECT_EQ(Info->H(), 3181);
    EXPECT_EQ(Info->K(), 10002);
    EXPECT_EQ(Info->TitleFont()->Height, 200);
}

struct FontCase {
    const char* Name;
    QString Type;
    // Title, Subtitle, Heading, SmallBold, ColumnHeader, Rotated, Text, BoldText
    std::array<int, 8> Heights;
    QString TextFace;
    int HeaderWeight;
};

class Fonts : public ContinuousPrinterInfo, public ::testing::WithParamInterface<FontCase> {};

TEST_P(Fonts, FollowTheDocumentType) {
    const FontCase& C = GetParam();
    Set("TipDocument", C.Type);
    Printers_.VertRes = 3281; // ScaleV(n) = 10 n for these n
    auto Info = Make();
    // The order must match the Heights column of the table. Index 5 is the rotated header, the one
    // font with an escapement: 900 tenths of a degree, text running straight up.
    const std::array<const TPrinterFont*, 8> F{
        Info->TitleFont(),        Info->SubtitleFont(),      Info->HeadingFont(), Info->SmallBoldFont(),
        Info->ColumnHeaderFont(), Info->RotatedHeaderFont(), Info->TextFont(),    Info->BoldTextFont()};
    for (size_t I = 0; I < F.size(); ++I) {
        ASSERT_TRUE(F[I]);
        EXPECT_EQ(F[I]->Height, C.Heights[I]) << "font " << I;
        EXPECT_EQ(F[I]->Escapement, I == 5 ? 900 : 0) << "font " << I;
    }
    EXPECT_EQ(Info->TextFont()->Face, C.TextFace);
    EXPECT_EQ(Info->RotatedHeaderFont()->Face, C.TextFace);
    // The bold text font keeps its face for all types, so in type 4 bold cells are in Times New
    // Roman beside Tahoma text.
    EXPECT_EQ(Info->BoldTextFont()->Face, "Times New Roman");
    EXPECT_EQ(Info->ColumnHeaderFont()->Weight, C.HeaderWeight);
    EXPECT_EQ(Info->RotatedHeaderFont()->Weight, C.HeaderWeight);
    EXPECT_EQ(Info->TextFont()->Weight, 400);
    EXPECT_EQ(Info->SubtitleFont()->Weight, 400);
    EXPECT_EQ(Info->TitleFont()->Weight, 700);
}

// Type 4 is the row that tells the fonts apart: its column header and rotated header differ (52
// and 62), as do text and bold text (58 and 52). In the other rows these pairs are equal, so a
// mix-up within a pair would show only here.
INSTANTIATE_TEST_SUITE_P(
    Table, Fonts,
    ::testing::Values(FontCase{"t0", "0", {200, 110, 120, 60, 40, 40, 40, 40}, "Times New Roman", 700},
                      FontCase{"t1", "1", {180, 110, 100, 60, 35, 35, 30, 30}, "Times New Roman", 700},
                      FontCase{"t2", "2", {200, 110, 120, 60, 52, 52, 52, 52}, "Times New Roman", 700},
                      FontCase{"t3", "3", {200, 110, 120, 60, 42, 42, 36, 36}, "Times New Roman", 700},
                      FontCase{"t4", "4", {200, 110, 120, 60, 52, 62, 58, 52}, "Tahoma", 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ContinuousPrinterInfo, CustomFontIsAnnouncedAndLeavesTheTextFontUnmade) {
    Set("General/CustomFont", "Da");
    Set("Custom Font/Font Text/TypeFace", "Courier");
    Set("Custom Font/Font Text/Bold", "Da");
    auto Info = Make();
    ASSERT_EQ(Messages_.Shown.size(), 1u);
    EXPECT_EQ(Messages_.Shown[0].Caption, "Pondix 2001");
    EXPECT_EQ(Messages_.Shown[0].Text, "Ups! Custom-fonturile nu sunt disponibile inca!");
    EXPECT_EQ(Messages_.Shown[0].Kind, TMessageKind::Error);
    // Callers must accept a null text font in this mode. The other fonts are still made, and cells
    // then print in whatever font the context already has.
    EXPECT_EQ(Info->TextFont(), nullptr);
    EXPECT_NE(Info->BoldTextFont(), nullptr);
    // The record is written back as it was read.
    EXPECT_EQ(Get("Custom Font/Font Text/TypeFace"), "Courier");
    EXPECT_EQ(Get("Custom Font/Font Text/Bold"), "Da");
    EXPECT_EQ(Get("Custom Font/Font Text/Italic"), "Nu");
    EXPECT_EQ(Get("General/CustomFont"), "Da");
}

TEST_F(ContinuousPrinterInfo, CustomFontRecordReadsOnlyWhatExists) {
    Set("Custom Font/Titlu/Size", "14");
    Set("Custom Font/Titlu/Italic", "Da");
    {
        // The inner block ends the record's life before the settings are checked, so the checks
        // after it see what the object leaves behind. A missing typeface stays empty here; a
        // missing flag reads as no and is stored as "Nu".
        TCustomFont Record("Titlu");
        EXPECT_EQ(Record.TypeFace, "");
        EXPECT_EQ(Record.Size, 14);
        EXPECT_TRUE(Record.Italic);
        EXPECT_FALSE(Record.Bold);
    }
    EXPECT_EQ(Get("Custom Font/Titlu/TypeFace"), "");
    EXPECT_EQ(Get("Custom Font/Titlu/Bold"), "Nu");
}

TEST_F(ContinuousPrinterInfo, LengthContextRetriesLongerAndRemeasures) {
    Printers_.Accept = [](const TDeviceMode& M) { return M.PaperLength >= 5; };
    auto Info = Make();
    // Changed after construction on purpose: the new sizes can reach Info only if CreateLengthDC
    // measures the page again from the context it has just made.
    Printers_.HorzRes = 4321;
    Printers_.VertRes = 1641; // half the height: K follows it
    auto Dc = Info->CreateLengthDC(0, true);
    ASSERT_TRUE(Dc);
    ASSERT_EQ(Printers_.DeviceModes.size(), 6u);
    // The search starts at the length passed in and adds one each time, so 0 to 4 are refused and
    // 5 is accepted: six requests in all.
    for (int I = 0; I < 6; ++I)
        EXPECT_EQ(Printers_.DeviceModes[static_cast<size_t>(I)].PaperLength, I);
    EXPECT_EQ(Printers_.DeviceModes.back().PaperSize, TDeviceMode::PaperUser);
    EXPECT_EQ(Printers_.DeviceModes.back().PaperWidth, 3400);
    EXPECT_EQ(Info->PageWidth(), 4321);
    EXPECT_EQ(Info->H(), 1641);
    EXPECT_EQ(Info->K(), Info->ScaleV(1000));
    EXPECT_EQ(Info->TitleFont()->Height, 200); // fonts keep their first heights
}

TEST_F(ContinuousPrinterInfo, LengthContextGivesUpAfterABoundedNumberOfLengths) {
    Printers_.Accept = [](const TDeviceMode&) { return false; };
    auto Info = Make();
    ExpectError<EPrintFail>([&] { Info->CreateLengthDC(0, true); },
                            "Nu pot genera DC cu lungimea " + std::to_string(PrinterInfo::MaxLengthRetries - 1));
    EXPECT_EQ(Printers_.DeviceModes.size(), size_t(PrinterInfo::MaxLengthRetries));
}

TEST_F(ContinuousPrinterInfo, LengthWithoutRetryIsInMillimetres) {
    // Refuses exactly 250 mm. A retry would ask for 2501 and succeed, so the error below proves
    // that false means a single attempt.
    Printers_.Accept = [](const TDeviceMode& M) { return M.PaperLength != 2500; };
    auto Info = Make();
    EXPECT_TRUE(Info->CreateLengthDC(120, false));
    EXPECT_EQ(Printers_.DeviceModes.back().PaperLength, 1200);
    ExpectError<EPrintFail>([&] { Info->CreateLengthDC(250, false); }, "Nu pot genera DC cu lungimea 250");
    // One request for each call. The length is multiplied by ten here, 120 becoming 1200, whereas
    // the retrying mode hands its number to the printer as it is.
    EXPECT_EQ(Printers_.DeviceModes.size(), 2u);
}

} // namespace

} // namespace kpv

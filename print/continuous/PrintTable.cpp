/*
 * Prints a table of text columns over one or more pages, each cut into as many paper sheets as its
 * width needs. PrintTable reads the settings, splits the rows with Paginate, lets the user choose
 * pages and printer, then builds and draws page after page. TPageBuilder places columns from left
 * to right, with caption boxes over grouped ones, and adds the labels last because they are
 * aligned to the final right edge. Its running totals pass from page to page, so pages must be
 * built in order, once each.
 */
#include "print/continuous/PrintTable.h"

#include "core/text/CodePages.h"
#include "print/continuous/CasetaSimpla.h"
#include "print/continuous/IPageChooser.h"
#include "print/continuous/PrinterColumn.h"
#include "print/continuous/PrinterInfo.h"
#include "print/continuous/PrinterLabel.h"
#include "print/continuous/PrinterSettings.h"
#include "print/continuous/VerticalPrinterColumn.h"

#include <algorithm>
#include <stdexcept>

namespace kpv {

namespace {

// Two carried rows and the first page's extra row must fit a column.
constexpr int MaxRowsPerPage = PrinterColumnBase::MaxCells - 2;

const QString JobName = QStringLiteral("Statul de plata");

struct TSettings {
    int RowsPerPage = 21;
    // 0, 1 and 2 choose the title, subtitle and heading font for the big title; other values leave
    // that title out.
    int TitleFont = 0;
    // 1 makes a new canvas for each page, sized to that page's width.
    int OneSheet = 0;
};

TSettings ReadSettings() {
    auto Settings = OpenPrinterSettings();
    Settings->beginGroup(QStringLiteral("General"));
    TSettings S;
    S.RowsPerPage = ReadIntSetting(*Settings, QStringLiteral("NrLinii"), 21);
    S.TitleFont = ReadIntSetting(*Settings, QStringLiteral("TitluMic"), 0);
    S.OneSheet = ReadIntSetting(*Settings, QStringLiteral("Tiparesc"), 0);
    // Zero rows would never end a page, and too many overflow a column.
    if (S.RowsPerPage < 1 || S.RowsPerPage > MaxRowsPerPage)
        throw std::runtime_error("Setarea \"NrLinii\" are valoarea " + std::to_string(S.RowsPerPage) +
                                 "; sunt permise valori de la 1 la " + std::to_string(MaxRowsPerPage) + ".");
    return S;
}

// The first column carries the row marks: a leading '!' matters to Paginate, a leading '*' to
// Cells.
QString FirstCell(const TTextMatrix& Matrix, int Row) {
    return Matrix.empty() ? QString() : Matrix[0].at(static_cast<size_t>(Row));
}

QString TotalText(int64_t Value) { return QString::fromStdString(FormatNumberByCode(0, Value)); }

// Lays the pages out one after the other; the running totals pass over every page.
class TPageBuilder {
public:
    // Table, Settings, Pages and Info are kept by reference and must outlive the builder. The sums
    // start at zero, one for each totals column.
    TPageBuilder(const TPrintTableData& Table, const TSettings& Settings, const std::vector<TPageRange>& Pages,
                 PrinterInfo& Info)
        : Table_(Table), Settings_(Settings), Pages_(Pages), Info_(Info),
          Running_(static_cast<size_t>(std::max(Table.Totals.ColCount(), 0)), 0) {}

    // Resets the layout state but not Running_, which has to arrive holding the sums of the pages
    // before.
    void Build(int Page, IPrinterCanvas& Canvas, PrinterObjectList& Objects) {
        Page_ = Page;
        Canvas_ = &Canvas;
        Objects_ = &Objects;
        X_ = 0;
        Box1_.reset();
        Box2_.reset();
        Previous1_.clear();
        Previous2_.clear();
        // The old pointer refers to an object in the previous page's list, which PrintTable has
        // already destroyed.
        PreviousColumn_ = nullptr;
        for (size_t C = 0; C < Table_.Matrix.size(); ++C)
            AddColumn(static_cast<int>(C));
        // Boxes still open after the last column are closed before the labels, since closing one
        // may move X_, the right edge the labels use.
        if (Box1_)
            CloseBox(Box1_);
        if (Box2_)
            CloseBox(Box2_);
        AddLabels();
    }

private:
    bool First() const { return Page_ == 0; }
    bool Last() const { return Page_ + 1 == static_cast<int>(Pages_.size()); }

    // Makes the box and its columns end at the same place. With X_ at 460 and a box reaching 500
    // because of a long caption, the last column is widened to 500 and X_ follows; a narrower box
    // is stretched to X_ instead.
    void CloseBox(std::unique_ptr<CasetaSimpla>& Box) {
        if (Box->Right() > X_) {
            X_ = Box->Right();
            if (PreviousColumn_)
                PreviousColumn_->SetRight(X_);
        } else {
            Box->SetRight(X_);
        }
        // AddColumn opens a box only while the member is empty, so ownership must leave it here.
        Objects_->Add(std::move(Box));
    }

    // Gives the column's texts for the current page: a carried line except on the first page, the
    // page's rows, then a carried line except on the last. A middle page of 21 rows gives 23
    // texts. It also advances the running totals, so it may run only once per column and page.
    std::vector<QString> Cells(int C, bool Horizontal) {
        const TPageRange& Range = Pages_[static_cast<size_t>(Page_)];
        // Index into the totals: with FirstNumeric 3, column 5 uses totals column 2. Columns
        // outside the totals' range, and horizontal ones, carry no sums.
        const int K = C - Table_.FirstNumeric;
        const bool Total = !Horizontal && K >= 0 && K < Table_.Totals.ColCount();
        const QString Carried = Horizontal && C == 1 ? QStringLiteral("REPORT") : QString();
        std::vector<QString> Texts;
        // Read before this page's rows are added, so it repeats the closing total of the page
        // before.
        if (!First())
            Texts.push_back(Total ? TotalText(Running_[static_cast<size_t>(K)]) : Carried);
        for (int R = Range.First; R <= Range.Last; ++R) {
            QString Text = Table_.Matrix[static_cast<size_t>(C)].at(static_cast<size_t>(R));
            // On the first page every empty cell becomes "*"; on later pages only those in rows
            // whose first cell starts with '*'.
            if (Text.isEmpty() && (First() || FirstCell(Table_.Matrix, R).startsWith(QLatin1Char('*'))))
                Text = QStringLiteral("*");
            Texts.push_back(Text);
            // Totals rows are numbered one higher than matrix rows: matrix row 0 adds totals row
            // 1.
            if (Total)
                Running_[static_cast<size_t>(K)] += Table_.Totals.GetCell(K, R + 1);
        }
        if (!Last())
            Texts.push_back(Total ? TotalText(Running_[static_cast<size_t>(K)]) : Carried);
        return Texts;
    }

    void AddColumn(int C) {
        const THeaderEntry& Entry = Table_.Headers.at(static_cast<size_t>(C));
        // The header reads "caption|first group|second group"; value() gives an empty string for a
        // part that is absent.
        const QStringList Parts = Entry.Text.split(QLatin1Char('|'));
        const QString Caption = Parts.value(0);
        const QString Umbrella1 = Parts.value(1);
        const QString Umbrella2 = Parts.value(2);
        // The last two decimal digits of Code are separate flags, set only by the digit 1: 11 sets
        // both, 10 only Flag2, 21 only Flag1.
        const bool Flag1 = Entry.Code % 10 == 1;
        const bool Flag2 = (Entry.Code / 10) % 10 == 1;
        const bool Horizontal = Entry.Text.startsWith(QLatin1Char('*'));

        std::unique_ptr<PrinterColumnBase> Column;
        if (Horizontal) {
            auto Across = std::make_unique<PrinterColumn>(127, Flag1, Flag2, Info_.ThickPen(), Info_.ThinPen(), 40, 90,
                                                          307, X_, X_, Info_);
            Across->SetHeader(Caption.mid(1));
            Column = std::move(Across);
        } else {
            // Neighbouring columns with the same group text share a box. It is closed before the
            // new column is placed, because closing can widen the previous column and move X_,
            // where the new one starts.
            if (Umbrella1 != Previous1_ && !Previous1_.isEmpty() && Box1_)
                CloseBox(Box1_);
            if (Umbrella2 != Previous2_ && !Previous2_.isEmpty() && Box2_)
                CloseBox(Box2_);
            if (!Umbrella1.isEmpty() && !Box1_) {
                // A leading '*' in the group text asks for heavy lines and is cut from the
                // caption.
                const bool Heavy = Umbrella1.startsWith(QLatin1Char('*'));
                Box1_ = std::make_unique<CasetaSimpla>(
                    40, 50, X_, Heavy, Heavy, true, Info_.ThickPen(), Heavy ? Info_.ThickPen() : Info_.ThinPen(),
                    Info_.ColumnHeaderFont(), Heavy ? Umbrella1.mid(1) : Umbrella1, 15, Info_, *Canvas_);
            }
            if (!Umbrella2.isEmpty() && !Box2_)
                Box2_ =
                    std::make_unique<CasetaSimpla>(50, 60, X_, false, false, false, Info_.ThinPen(), Info_.ThinPen(),
                                                   Info_.ColumnHeaderFont(), Umbrella2, 15, Info_, *Canvas_);
            Previous1_ = Umbrella1;
            Previous2_ = Umbrella2;
            // Each open box lowers the top of the column by 10 units: with both open, they take 40
            // to 50 and 50 to 60, and the column starts at 60.
            const int Boxes = (Box1_ ? 1 : 0) + (Box2_ ? 1 : 0);
            auto Upward =
                std::make_unique<VerticalPrinterColumn>(Boxes ? 126 : 127, Flag1, Flag2, Info_.ThickPen(),
                                                        Info_.ThinPen(), 40 + 10 * Boxes, 90, 307, X_, X_, Info_);
            Upward->SetHeader(Caption);
            Column = std::move(Upward);
        }
        const std::vector<QString> Texts = Cells(C, Horizontal);
        // Texts go into cells from index 1 on.
        for (size_t I = 0; I < Texts.size(); ++I)
            Column->SetCell(static_cast<int>(I) + 1, Texts[I]);
        Column->SetCellCount(static_cast<int>(Texts.size()));
        // The same number of slots on every page, however few rows it has. For 21 rows that is 23,
        // filled by a middle page's 21 rows and two carried lines, or a first page's 22 rows and
        // one.
        Column->SetRowSlots(Settings_.RowsPerPage + 2);
        Column->Measure(*Canvas_, Info_);
        X_ = Column->Right();
        // The list owns the column; this pointer is kept so that CloseBox can still widen it.
        PreviousColumn_ = Objects_->Add(std::move(Column));
    }

    // The returned label belongs to the list. Callers set X afterwards, as centring and right
    // alignment need the width of the finished label.
    PrinterLabel* Label(const QString& Text, const TPrinterFont* Font, int X, int Y) {
        return Objects_->Add(std::make_unique<PrinterLabel>(Text, Font, X, Y, Info_, *Canvas_));
    }

    void AddLabels() {
        const int Right = X_;
        const TPrinterFont* TitleFont = Settings_.TitleFont == 0   ? Info_.TitleFont()
                                        : Settings_.TitleFont == 1 ? Info_.SubtitleFont()
                                        : Settings_.TitleFont == 2 ? Info_.HeadingFont()
                                                                   : nullptr;
        if (Settings_.TitleFont >= 0 && Settings_.TitleFont <= 2) {
            PrinterLabel* Title = Label(Table_.BigTitle, TitleFont, 0, 0);
            Title->X = (Right - Title->Width()) / 2;
        }
        PrinterLabel* Small = Label(Table_.SmallTitle, Info_.SubtitleFont(), 0, 20);
        Small->X = (Right - Small->Width()) / 2;
        PrinterLabel* Line1 = Label(Table_.HeaderLine1, Info_.HeadingFont(), Info_.ScaleH(15), 2);
        PrinterLabel* Line2 = Label(Table_.HeaderLine2, Info_.HeadingFont(), 0, 14);
        Line2->X = (Line1->Width() - Line2->Width()) / 2 + Info_.ScaleH(15) / 2;
        PrinterLabel* Number =
            Label(QStringLiteral("Pagina nr. ") + QString::number(Page_ + 1), Info_.SmallBoldFont(), 0, 16);
        Number->X = Right - Number->Width();
        if (Last())
            AddSignatures(Right);
    }

    void AddSignatures(int Right) {
        // An empty name leaves the function alone, without the comma.
        auto Text = [](const TSignature& S) {
            return S.Name.isEmpty() ? S.Function : S.Function + QStringLiteral(", ") + S.Name;
        };
        const auto& Sig = Table_.Signatures;
        // Entry 1 goes to the right and entry 2 to the middle, so the array order is not the
        // printed order.
        PrinterLabel* Left = Label(Text(Sig[0]), Info_.SmallBoldFont(), Info_.ScaleH(65), 310);
        PrinterLabel* Middle = Label(Text(Sig[2]), Info_.SmallBoldFont(), 0, 310);
        Middle->X = (Right - Info_.ScaleH(15) - Middle->Width()) / 2;
        PrinterLabel* End = Label(Text(Sig[1]), Info_.SmallBoldFont(), 0, 310);
        End->X = Right - Info_.ScaleH(65) - End->Width();
        // The dots start where each text ends, so this loop must follow the final X positions.
        for (PrinterLabel* label : {Left, Middle, End})
            Label(QStringLiteral(".........................."), Info_.SmallBoldFont(), label->X + label->Width(), 317);
    }

    const TPrintTableData& Table_;
    const TSettings& Settings_;
    const std::vector<TPageRange>& Pages_;
    PrinterInfo& Info_;
    std::vector<int64_t> Running_;

    int Page_ = 0;
    IPrinterCanvas* Canvas_ = nullptr;
    PrinterObjectList* Objects_ = nullptr;
    int X_ = 0;
    std::unique_ptr<CasetaSimpla> Box1_, Box2_;
    QString Previous1_, Previous2_;
    PrinterColumnBase* PreviousColumn_ = nullptr;
};

// Ends an open job when printing fails half-way.
class TJob {
public:
    // If StartDoc throws, the object was never built and its destructor does not call EndDoc.
    TJob(IPrinterCanvas& Canvas, const QString& Name) : Canvas_(Canvas) { Canvas_.StartDoc(Name); }
    ~TJob() {
        if (Open_)
            Canvas_.EndDoc();
    }
    void End() {
        // Cleared first, so that an EndDoc that throws is not called again by the destructor.
        Open_ = false;
        Canvas_.EndDoc();
    }

private:
    IPrinterCanvas& Canvas_;
    bool Open_ = true;
};

} // namespace

// Returns at least one page; an empty matrix gives the range 0 to -1, which holds no rows. The
// first page takes one row more, having no carried line at its top: with 21 rows per page, 50 rows
// split into 0-21, 22-42 and 43-49.
std::vector<TPageRange> Paginate(const TTextMatrix& Matrix, int RowsPerPage) {
    const int Rows = Matrix.empty() ? 0 : static_cast<int>(Matrix[0].size());
    std::vector<TPageRange> Pages{TPageRange{0, -1}};
    int OnPage = 0;
    for (int R = 0; R < Rows; ++R) {
        const int Capacity = Pages.size() == 1 ? RowsPerPage + 1 : RowsPerPage;
        // A row marked '!' opens a new page when it would come after exactly RowsPerPage - 2 rows,
        // the 19th of 21. The OnPage > 0 test keeps a setting of 2 from pushing pages without
        // rows.
        const bool OpensNext =
            OnPage > 0 && OnPage == RowsPerPage - 2 && FirstCell(Matrix, R).startsWith(QLatin1Char('!'));
        if (OnPage >= Capacity || OpensNext) {
            // Starts out empty; Last is set to R just below.
            Pages.push_back(TPageRange{R, R - 1});
            OnPage = 0;
        }
        Pages.back().Last = R;
        ++OnPage;
    }
    return Pages;
}

void PrintTable(const TPrintTableData& Table, TContinuousServices& Services) {
    const TSettings Settings = ReadSettings();
    const std::vector<TPageRange> Pages = Paginate(Table.Matrix, Settings.RowsPerPage);

    PrinterInfo Info(Services.Printers, Services.Messages);
    std::unique_ptr<IPrinterCanvas> Canvas = Info.CreateLengthDC(0, true);

    std::vector<bool> Ticked(Pages.size(), true);
    const std::vector<TPrinterEntry> Printers = Services.Printers.LocalPrinters();
    TDestination Destination{{}, Info.Printer().Name};
    for (const TPrinterEntry& P : Printers)
        Destination.Printers << P.Name;
    if (!Services.Pages.ChoosePages(Ticked, Destination))
        return;
    // The canvas was made for the printer from the settings, so another choice needs a new one
    // before anything is measured. A name missing from the local list keeps the first printer.
    if (Destination.Printer != Info.Printer().Name) {
        const auto Chosen = std::find_if(Printers.begin(), Printers.end(),
                                         [&](const TPrinterEntry& P) { return P.Name == Destination.Printer; });
        if (Chosen != Printers.end()) {
            Info.SelectPrinter(*Chosen);
            Canvas = Info.CreateLengthDC(0, true);
        }
    }
    if (!Services.Printers.PrepareJobs(Info.Printer(), JobName))
        return;

    TPageBuilder Builder(Table, Settings, Pages, Info);
    // Unticked pages are built too, because their rows count in the totals carried to later pages.
    for (size_t P = 0; P < Pages.size(); ++P) {
        PrinterObjectList Objects;
        Builder.Build(static_cast<int>(P), *Canvas, Objects);

        // Taken from all objects rather than the columns alone, since a label may reach further
        // right.
        int Widest = 0;
        for (int I = 0; I < Objects.Count(); ++I)
            Widest = std::max(Widest, Objects.Items(I)->Left() + Objects.Items(I)->Width());
        const int W = Widest + Info.ScaleH(60);
        // Turns W from pixels into the units ScaleH takes, plus one for the lost fraction: if 10
        // units are 100 pixels, 4000 pixels give 401.
        if (Settings.OneSheet == 1)
            Canvas = Info.CreateLengthDC(W * 1000 / std::max(Info.ScaleH(10), 1) / 100 + 1, false);
        const int PageWidth = std::max(Info.PageWidth(), 1);
        // Rounds up: 2500 pixels on a 1000-pixel page need 3 sheets.
        const int Sheets = std::max((W + PageWidth - 1) / PageWidth, 1);

        if (P < Ticked.size() && Ticked[P]) {
            // Each ticked page is a job of its own; if drawing throws, the destructor ends it.
            TJob Job(*Canvas, JobName);
            for (int S = 0; S < Sheets; ++S) {
                Canvas->StartPage();
                // Every object is drawn on every sheet, shifted left by the sheets before: x 1200
                // lands at 200 on the second 1000-pixel sheet.
                for (int I = 0; I < Objects.Count(); ++I)
                    Objects.Items(I)->Draw(*Canvas, S * PageWidth);
                Canvas->EndPage();
            }
            Job.End();
        }
    }
}

} // namespace kpv

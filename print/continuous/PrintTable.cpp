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

namespace kpv::print {

namespace {

// Two carried rows and the first page's extra row must fit a column.
constexpr int kMaxRowsPerPage = PrinterColumnBase::MaxCells - 2;

const QString kJobName = QStringLiteral("Statul de plata");

struct TSettings {
    int RowsPerPage = 21;
    int TitleFont = 0;
    int OneSheet = 0;
};

TSettings ReadSettings() {
    auto settings = OpenPrinterSettings();
    settings->beginGroup(QStringLiteral("General"));
    TSettings s;
    s.RowsPerPage = ReadIntSetting(*settings, QStringLiteral("NrLinii"), 21);
    s.TitleFont = ReadIntSetting(*settings, QStringLiteral("TitluMic"), 0);
    s.OneSheet = ReadIntSetting(*settings, QStringLiteral("Tiparesc"), 0);
    // Zero rows would never end a page, and too many overflow a column.
    if (s.RowsPerPage < 1 || s.RowsPerPage > kMaxRowsPerPage)
        throw std::runtime_error("Setarea \"NrLinii\" are valoarea " + std::to_string(s.RowsPerPage) +
                                 "; sunt permise valori de la 1 la " + std::to_string(kMaxRowsPerPage) + ".");
    return s;
}

QString FirstCell(const TTextMatrix& matrix, int row) {
    return matrix.empty() ? QString() : matrix[0].at(static_cast<size_t>(row));
}

QString TotalText(int64_t value) { return QString::fromStdString(FormatNumberByCode(0, value)); }

// Lays the pages out one after the other; the running totals pass over every page.
class TPageBuilder {
public:
    TPageBuilder(const TPrintTableData& table, const TSettings& settings, const std::vector<TPageRange>& pages,
                 PrinterInfo& info)
        : Table_(table), Settings_(settings), Pages_(pages), Info_(info),
          Running_(static_cast<size_t>(std::max(table.Totals.ColCount(), 0)), 0) {}

    void Build(int page, IPrinterCanvas& canvas, PrinterObjectList& objects) {
        Page_ = page;
        Canvas_ = &canvas;
        Objects_ = &objects;
        X_ = 0;
        Box1_.reset();
        Box2_.reset();
        Previous1_.clear();
        Previous2_.clear();
        PreviousColumn_ = nullptr;
        for (size_t c = 0; c < Table_.Matrix.size(); ++c)
            AddColumn(static_cast<int>(c));
        if (Box1_)
            CloseBox(Box1_);
        if (Box2_)
            CloseBox(Box2_);
        AddLabels();
    }

private:
    bool First() const { return Page_ == 0; }
    bool Last() const { return Page_ + 1 == static_cast<int>(Pages_.size()); }

    void CloseBox(std::unique_ptr<CasetaSimpla>& box) {
        if (box->Right() > X_) {
            X_ = box->Right();
            if (PreviousColumn_)
                PreviousColumn_->SetRight(X_);
        } else {
            box->SetRight(X_);
        }
        Objects_->Add(std::move(box));
    }

    std::vector<QString> Cells(int c, bool horizontal) {
        const TPageRange& range = Pages_[static_cast<size_t>(Page_)];
        const int k = c - Table_.FirstNumeric;
        const bool total = !horizontal && k >= 0 && k < Table_.Totals.ColCount();
        const QString carried = horizontal && c == 1 ? QStringLiteral("REPORT") : QString();
        std::vector<QString> cells;
        if (!First())
            cells.push_back(total ? TotalText(Running_[static_cast<size_t>(k)]) : carried);
        for (int r = range.First; r <= range.Last; ++r) {
            QString text = Table_.Matrix[static_cast<size_t>(c)].at(static_cast<size_t>(r));
            if (text.isEmpty() && (First() || FirstCell(Table_.Matrix, r).startsWith(QLatin1Char('*'))))
                text = QStringLiteral("*");
            cells.push_back(text);
            if (total)
                Running_[static_cast<size_t>(k)] += Table_.Totals.GetCell(k, r + 1);
        }
        if (!Last())
            cells.push_back(total ? TotalText(Running_[static_cast<size_t>(k)]) : carried);
        return cells;
    }

    void AddColumn(int c) {
        const THeaderEntry& entry = Table_.Headers.at(static_cast<size_t>(c));
        const QStringList parts = entry.Text.split(QLatin1Char('|'));
        const QString caption = parts.value(0);
        const QString umbrella1 = parts.value(1);
        const QString umbrella2 = parts.value(2);
        const bool flag1 = entry.Code % 10 == 1;
        const bool flag2 = (entry.Code / 10) % 10 == 1;
        const bool horizontal = entry.Text.startsWith(QLatin1Char('*'));

        std::unique_ptr<PrinterColumnBase> column;
        if (horizontal) {
            auto across = std::make_unique<PrinterColumn>(127, flag1, flag2, Info_.ThickPen(), Info_.ThinPen(), 40,
                                                          90, 307, X_, X_, Info_);
            across->SetHeader(caption.mid(1));
            column = std::move(across);
        } else {
            if (umbrella1 != Previous1_ && !Previous1_.isEmpty() && Box1_)
                CloseBox(Box1_);
            if (umbrella2 != Previous2_ && !Previous2_.isEmpty() && Box2_)
                CloseBox(Box2_);
            if (!umbrella1.isEmpty() && !Box1_) {
                const bool heavy = umbrella1.startsWith(QLatin1Char('*'));
                Box1_ = std::make_unique<CasetaSimpla>(
                    40, 50, X_, heavy, heavy, true, Info_.ThickPen(), heavy ? Info_.ThickPen() : Info_.ThinPen(),
                    Info_.ColumnHeaderFont(), heavy ? umbrella1.mid(1) : umbrella1, 15, Info_, *Canvas_);
            }
            if (!umbrella2.isEmpty() && !Box2_)
                Box2_ = std::make_unique<CasetaSimpla>(50, 60, X_, false, false, false, Info_.ThinPen(),
                                                        Info_.ThinPen(), Info_.ColumnHeaderFont(), umbrella2, 15,
                                                        Info_, *Canvas_);
            Previous1_ = umbrella1;
            Previous2_ = umbrella2;
            const int boxes = (Box1_ ? 1 : 0) + (Box2_ ? 1 : 0);
            auto upward = std::make_unique<VerticalPrinterColumn>(boxes ? 126 : 127, flag1, flag2, Info_.ThickPen(),
                                                                  Info_.ThinPen(), 40 + 10 * boxes, 90, 307, X_,
                                                                  X_, Info_);
            upward->SetHeader(caption);
            column = std::move(upward);
        }
        const std::vector<QString> cells = Cells(c, horizontal);
        for (size_t i = 0; i < cells.size(); ++i)
            column->SetCell(static_cast<int>(i) + 1, cells[i]);
        column->SetCellCount(static_cast<int>(cells.size()));
        column->SetRowSlots(Settings_.RowsPerPage + 2);
        column->Measure(*Canvas_, Info_);
        X_ = column->Right();
        PreviousColumn_ = Objects_->Add(std::move(column));
    }

    PrinterLabel* Label(const QString& text, const TPrinterFont* font, int x, int y) {
        return Objects_->Add(std::make_unique<PrinterLabel>(text, font, x, y, Info_, *Canvas_));
    }

    void AddLabels() {
        const int right = X_;
        const TPrinterFont* titleFont = Settings_.TitleFont == 0   ? Info_.TitleFont()
                                        : Settings_.TitleFont == 1 ? Info_.SubtitleFont()
                                        : Settings_.TitleFont == 2 ? Info_.HeadingFont()
                                                                    : nullptr;
        if (Settings_.TitleFont >= 0 && Settings_.TitleFont <= 2) {
            PrinterLabel* title = Label(Table_.BigTitle, titleFont, 0, 0);
            title->X = (right - title->Width()) / 2;
        }
        PrinterLabel* small = Label(Table_.SmallTitle, Info_.SubtitleFont(), 0, 20);
        small->X = (right - small->Width()) / 2;
        PrinterLabel* line1 = Label(Table_.HeaderLine1, Info_.HeadingFont(), Info_.ScaleH(15), 2);
        PrinterLabel* line2 = Label(Table_.HeaderLine2, Info_.HeadingFont(), 0, 14);
        line2->X = (line1->Width() - line2->Width()) / 2 + Info_.ScaleH(15) / 2;
        PrinterLabel* number =
            Label(QStringLiteral("Pagina nr. ") + QString::number(Page_ + 1), Info_.SmallBoldFont(), 0, 16);
        number->X = right - number->Width();
        if (Last())
            AddSignatures(right);
    }

    void AddSignatures(int right) {
        auto text = [](const TSignature& s) {
            return s.Name.isEmpty() ? s.Function : s.Function + QStringLiteral(", ") + s.Name;
        };
        const auto& sig = Table_.Signatures;
        PrinterLabel* left = Label(text(sig[0]), Info_.SmallBoldFont(), Info_.ScaleH(65), 310);
        PrinterLabel* middle = Label(text(sig[2]), Info_.SmallBoldFont(), 0, 310);
        middle->X = (right - Info_.ScaleH(15) - middle->Width()) / 2;
        PrinterLabel* end = Label(text(sig[1]), Info_.SmallBoldFont(), 0, 310);
        end->X = right - Info_.ScaleH(65) - end->Width();
        for (PrinterLabel* label : {left, middle, end})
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
    TJob(IPrinterCanvas& canvas, const QString& name) : Canvas_(canvas) { Canvas_.StartDoc(name); }
    ~TJob() {
        if (Open_)
            Canvas_.EndDoc();
    }
    void End() {
        Open_ = false;
        Canvas_.EndDoc();
    }

private:
    IPrinterCanvas& Canvas_;
    bool Open_ = true;
};

} // namespace

std::vector<TPageRange> Paginate(const TTextMatrix& matrix, int rowsPerPage) {
    const int rows = matrix.empty() ? 0 : static_cast<int>(matrix[0].size());
    std::vector<TPageRange> pages{TPageRange{0, -1}};
    int onPage = 0;
    for (int r = 0; r < rows; ++r) {
        const int capacity = pages.size() == 1 ? rowsPerPage + 1 : rowsPerPage;
        const bool opensNext =
            onPage > 0 && onPage == rowsPerPage - 2 && FirstCell(matrix, r).startsWith(QLatin1Char('!'));
        if (onPage >= capacity || opensNext) {
            pages.push_back(TPageRange{r, r - 1});
            onPage = 0;
        }
        pages.back().Last = r;
        ++onPage;
    }
    return pages;
}

void PrintTable(const TPrintTableData& table, TContinuousServices& services) {
    const TSettings settings = ReadSettings();
    const std::vector<TPageRange> pages = Paginate(table.Matrix, settings.RowsPerPage);

    PrinterInfo info(services.Printers, services.Messages);
    std::unique_ptr<IPrinterCanvas> canvas = info.CreateLengthDC(0, true);

    std::vector<bool> ticked(pages.size(), true);
    const std::vector<TPrinterEntry> printers = services.Printers.LocalPrinters();
    TDestination destination{{}, info.Printer().Name};
    for (const TPrinterEntry& p : printers)
        destination.Printers << p.Name;
    if (!services.Pages.ChoosePages(ticked, destination))
        return;
    if (destination.Printer != info.Printer().Name) {
        const auto chosen = std::find_if(printers.begin(), printers.end(),
                                         [&](const TPrinterEntry& p) { return p.Name == destination.Printer; });
        if (chosen != printers.end()) {
            info.SelectPrinter(*chosen);
            canvas = info.CreateLengthDC(0, true);
        }
    }
    if (!services.Printers.PrepareJobs(info.Printer(), kJobName))
        return;

    TPageBuilder builder(table, settings, pages, info);
    for (size_t p = 0; p < pages.size(); ++p) {
        PrinterObjectList objects;
        builder.Build(static_cast<int>(p), *canvas, objects);

        int widest = 0;
        for (int i = 0; i < objects.Count(); ++i)
            widest = std::max(widest, objects.Items(i)->Left() + objects.Items(i)->Width());
        const int w = widest + info.ScaleH(60);
        if (settings.OneSheet == 1)
            canvas = info.CreateLengthDC(w * 1000 / std::max(info.ScaleH(10), 1) / 100 + 1, false);
        const int pageWidth = std::max(info.PageWidth(), 1);
        const int sheets = std::max((w + pageWidth - 1) / pageWidth, 1);

        if (p < ticked.size() && ticked[p]) {
            TJob job(*canvas, kJobName);
            for (int s = 0; s < sheets; ++s) {
                canvas->StartPage();
                for (int i = 0; i < objects.Count(); ++i)
                    objects.Items(i)->Draw(*canvas, s * pageWidth);
                canvas->EndPage();
            }
            job.End();
        }
    }
}

} // namespace kpv::print

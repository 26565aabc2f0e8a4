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
constexpr int kMaxRowsPerPage = PrinterColumnBase::kMaxCells - 2;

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
        : m_table(table), m_settings(settings), m_pages(pages), m_info(info),
          m_running(static_cast<size_t>(std::max(table.Totals.ColCount(), 0)), 0) {}

    void Build(int page, IPrinterCanvas& canvas, PrinterObjectList& objects) {
        m_page = page;
        m_canvas = &canvas;
        m_objects = &objects;
        m_x = 0;
        m_box1.reset();
        m_box2.reset();
        m_previous1.clear();
        m_previous2.clear();
        m_previousColumn = nullptr;
        for (size_t c = 0; c < m_table.Matrix.size(); ++c)
            AddColumn(static_cast<int>(c));
        if (m_box1)
            CloseBox(m_box1);
        if (m_box2)
            CloseBox(m_box2);
        AddLabels();
    }

private:
    bool First() const { return m_page == 0; }
    bool Last() const { return m_page + 1 == static_cast<int>(m_pages.size()); }

    void CloseBox(std::unique_ptr<CasetaSimpla>& box) {
        if (box->Right() > m_x) {
            m_x = box->Right();
            if (m_previousColumn)
                m_previousColumn->SetRight(m_x);
        } else {
            box->SetRight(m_x);
        }
        m_objects->Add(std::move(box));
    }

    std::vector<QString> Cells(int c, bool horizontal) {
        const TPageRange& range = m_pages[static_cast<size_t>(m_page)];
        const int k = c - m_table.FirstNumeric;
        const bool total = !horizontal && k >= 0 && k < m_table.Totals.ColCount();
        const QString carried = horizontal && c == 1 ? QStringLiteral("REPORT") : QString();
        std::vector<QString> cells;
        if (!First())
            cells.push_back(total ? TotalText(m_running[static_cast<size_t>(k)]) : carried);
        for (int r = range.First; r <= range.Last; ++r) {
            QString text = m_table.Matrix[static_cast<size_t>(c)].at(static_cast<size_t>(r));
            if (text.isEmpty() && (First() || FirstCell(m_table.Matrix, r).startsWith(QLatin1Char('*'))))
                text = QStringLiteral("*");
            cells.push_back(text);
            if (total)
                m_running[static_cast<size_t>(k)] += m_table.Totals.GetCell(k, r + 1);
        }
        if (!Last())
            cells.push_back(total ? TotalText(m_running[static_cast<size_t>(k)]) : carried);
        return cells;
    }

    void AddColumn(int c) {
        const THeaderEntry& entry = m_table.Headers.at(static_cast<size_t>(c));
        const QStringList parts = entry.Text.split(QLatin1Char('|'));
        const QString caption = parts.value(0);
        const QString umbrella1 = parts.value(1);
        const QString umbrella2 = parts.value(2);
        const bool flag1 = entry.Code % 10 == 1;
        const bool flag2 = (entry.Code / 10) % 10 == 1;
        const bool horizontal = entry.Text.startsWith(QLatin1Char('*'));

        std::unique_ptr<PrinterColumnBase> column;
        if (horizontal) {
            auto across = std::make_unique<PrinterColumn>(127, flag1, flag2, m_info.ThickPen(), m_info.ThinPen(), 40,
                                                          90, 307, m_x, m_x, m_info);
            across->SetHeader(caption.mid(1));
            column = std::move(across);
        } else {
            if (umbrella1 != m_previous1 && !m_previous1.isEmpty() && m_box1)
                CloseBox(m_box1);
            if (umbrella2 != m_previous2 && !m_previous2.isEmpty() && m_box2)
                CloseBox(m_box2);
            if (!umbrella1.isEmpty() && !m_box1) {
                const bool heavy = umbrella1.startsWith(QLatin1Char('*'));
                m_box1 = std::make_unique<CasetaSimpla>(
                    40, 50, m_x, heavy, heavy, true, m_info.ThickPen(), heavy ? m_info.ThickPen() : m_info.ThinPen(),
                    m_info.ColumnHeaderFont(), heavy ? umbrella1.mid(1) : umbrella1, 15, m_info, *m_canvas);
            }
            if (!umbrella2.isEmpty() && !m_box2)
                m_box2 = std::make_unique<CasetaSimpla>(50, 60, m_x, false, false, false, m_info.ThinPen(),
                                                        m_info.ThinPen(), m_info.ColumnHeaderFont(), umbrella2, 15,
                                                        m_info, *m_canvas);
            m_previous1 = umbrella1;
            m_previous2 = umbrella2;
            const int boxes = (m_box1 ? 1 : 0) + (m_box2 ? 1 : 0);
            auto upward = std::make_unique<VerticalPrinterColumn>(boxes ? 126 : 127, flag1, flag2, m_info.ThickPen(),
                                                                  m_info.ThinPen(), 40 + 10 * boxes, 90, 307, m_x,
                                                                  m_x, m_info);
            upward->SetHeader(caption);
            column = std::move(upward);
        }
        const std::vector<QString> cells = Cells(c, horizontal);
        for (size_t i = 0; i < cells.size(); ++i)
            column->SetCell(static_cast<int>(i) + 1, cells[i]);
        column->SetCellCount(static_cast<int>(cells.size()));
        column->SetRowSlots(m_settings.RowsPerPage + 2);
        column->Measure(*m_canvas, m_info);
        m_x = column->Right();
        m_previousColumn = m_objects->Add(std::move(column));
    }

    PrinterLabel* Label(const QString& text, const TPrinterFont* font, int x, int y) {
        return m_objects->Add(std::make_unique<PrinterLabel>(text, font, x, y, m_info, *m_canvas));
    }

    void AddLabels() {
        const int right = m_x;
        const TPrinterFont* titleFont = m_settings.TitleFont == 0   ? m_info.TitleFont()
                                        : m_settings.TitleFont == 1 ? m_info.SubtitleFont()
                                        : m_settings.TitleFont == 2 ? m_info.HeadingFont()
                                                                    : nullptr;
        if (m_settings.TitleFont >= 0 && m_settings.TitleFont <= 2) {
            PrinterLabel* title = Label(m_table.BigTitle, titleFont, 0, 0);
            title->X = (right - title->Width()) / 2;
        }
        PrinterLabel* small = Label(m_table.SmallTitle, m_info.SubtitleFont(), 0, 20);
        small->X = (right - small->Width()) / 2;
        PrinterLabel* line1 = Label(m_table.HeaderLine1, m_info.HeadingFont(), m_info.ScaleH(15), 2);
        PrinterLabel* line2 = Label(m_table.HeaderLine2, m_info.HeadingFont(), 0, 14);
        line2->X = (line1->Width() - line2->Width()) / 2 + m_info.ScaleH(15) / 2;
        PrinterLabel* number =
            Label(QStringLiteral("Pagina nr. ") + QString::number(m_page + 1), m_info.SmallBoldFont(), 0, 16);
        number->X = right - number->Width();
        if (Last())
            AddSignatures(right);
    }

    void AddSignatures(int right) {
        auto text = [](const TSignature& s) {
            return s.Name.isEmpty() ? s.Function : s.Function + QStringLiteral(", ") + s.Name;
        };
        const auto& sig = m_table.Signatures;
        PrinterLabel* left = Label(text(sig[0]), m_info.SmallBoldFont(), m_info.ScaleH(65), 310);
        PrinterLabel* middle = Label(text(sig[2]), m_info.SmallBoldFont(), 0, 310);
        middle->X = (right - m_info.ScaleH(15) - middle->Width()) / 2;
        PrinterLabel* end = Label(text(sig[1]), m_info.SmallBoldFont(), 0, 310);
        end->X = right - m_info.ScaleH(65) - end->Width();
        for (PrinterLabel* label : {left, middle, end})
            Label(QStringLiteral(".........................."), m_info.SmallBoldFont(), label->X + label->Width(), 317);
    }

    const TPrintTableData& m_table;
    const TSettings& m_settings;
    const std::vector<TPageRange>& m_pages;
    PrinterInfo& m_info;
    std::vector<int64_t> m_running;

    int m_page = 0;
    IPrinterCanvas* m_canvas = nullptr;
    PrinterObjectList* m_objects = nullptr;
    int m_x = 0;
    std::unique_ptr<CasetaSimpla> m_box1, m_box2;
    QString m_previous1, m_previous2;
    PrinterColumnBase* m_previousColumn = nullptr;
};

// Ends an open job when printing fails half-way.
class TJob {
public:
    TJob(IPrinterCanvas& canvas, const QString& name) : m_canvas(canvas) { m_canvas.StartDoc(name); }
    ~TJob() {
        if (m_open)
            m_canvas.EndDoc();
    }
    void End() {
        m_open = false;
        m_canvas.EndDoc();
    }

private:
    IPrinterCanvas& m_canvas;
    bool m_open = true;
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

} // namespace kpv

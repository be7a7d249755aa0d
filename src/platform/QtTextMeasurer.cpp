/*
 * Measures text for layout in twips, 15 to a pixel of the 96 dots per inch measuring device. Each
 * call lays out rich text in a QTextDocument of its own. MeasureAhead may first measure a batch on
 * several threads. RichTextHeightTwips then takes a matching result out of m_ahead, each result
 * answering one request, or else measures on the spot. WrapPlainText marks soft wraps inside each
 * hard line.
 */
#include "platform/QtTextMeasurer.h"

#include "platform/PictureObjectHandler.h"
#include "platform/PlatformFonts.h"
#include "platform/RichTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace pagestead {

namespace {

constexpr int TWIPS_PER_PIXEL = 15;

qreal PixelsOfTwips(int twips)
{
    // Negative widths count as 0; 1500 twips are 100 pixels.
    return std::max(0, twips) / static_cast<qreal>(TWIPS_PER_PIXEL);
}

// Wraps one line that has no hard break; appends it with its wrap points marked.
int WrapLine(const QString& line, const QFont& font, qreal width, QString& out)
{
    // An empty line adds no text but counts as one line.
    if (line.isEmpty())
        return 1;
    QTextLayout layout(line, font, MeasuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    // Each line after the first is preceded by the soft-wrap mark "\r\r\n"; a word wider than the
    // width is broken inside it.
    for (QTextLine textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine()) {
        textLine.setLineWidth(width);
        if (lines > 0)
            out += QStringLiteral("\r\r\n");
        out += line.mid(textLine.textStart(), textLine.textLength());
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

// Lays the text out in a document of its own, so that threads can measure side by side.
int MeasureRichText(const RichText& text, int widthTwips)
{
    QTextDocument document;
    document.setDefaultFont(MakeQFont(Font::Make(RichRun{}.FontName, RichRun{}.FontSize)));
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(PixelsOfTwips(widthTwips));
    // Filled before it has a layout, so that the text is laid out once, not once per run.
    FillDocument(document, text);
    PictureObjectHandler pictures;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->registerHandler(QTextFormat::ImageObject, &pictures);
    layout->setPaintDevice(MeasuringDevice());
    // E.g. a height of 26 pixels gives 390 twips.
    const qreal height = layout->documentSize().height();
    return static_cast<int>(std::lround(height * TWIPS_PER_PIXEL));
}

void Combine(std::size_t& seed, std::size_t value)
{
    // Mixes each value into the seed, so the order of the values changes the result.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Equal texts and widths give equal hashes.
std::size_t HashOf(const RichText& text, int widthTwips)
{
    std::size_t seed = std::hash<int>{}(widthTwips);
    for (const RichParagraph& paragraph : text.Paragraphs) {
        Combine(seed, static_cast<std::size_t>(paragraph.Alignment));
        for (const RichInline& item : paragraph.Items) {
            if (const auto* run = std::get_if<RichRun>(&item)) {
                Combine(seed, std::hash<std::string>{}(run->Text));
                Combine(seed, std::hash<std::string>{}(run->FontName));
                Combine(seed, std::hash<double>{}(run->FontSize));
                Combine(seed, static_cast<std::size_t>(run->Bold) | static_cast<std::size_t>(run->Italic) << 1 |
                                  static_cast<std::size_t>(run->Underline) << 2);
                Combine(seed, static_cast<std::size_t>(run->Offset));
            } else {
                const auto& picture = std::get<RichPicture>(item);
                // Pictures add only their data size and dimensions, so different pictures can
                // share a hash; the full comparison in RichTextHeightTwips tells them apart.
                Combine(seed, picture.Data.size());
                Combine(seed, static_cast<std::size_t>(picture.Width) << 16 ^ static_cast<std::size_t>(picture.Height));
            }
        }
    }
    return seed;
}

}  // namespace

QtTextMeasurer::QtTextMeasurer()
{
    InstallFontSubstitutions();
}

int QtTextMeasurer::RichTextHeightTwips(const RichText& text, int widthTwips)
{
    const auto [first, last] = m_ahead.equal_range(HashOf(text, widthTwips));
    for (auto it = first; it != last; ++it) {
        // Equal hashes do not prove equal texts, so width and text are compared. The found entry
        // is erased, so a duplicate request needs a duplicate job.
        if (it->second.widthTwips == widthTwips && it->second.text == text) {
            const int twips = it->second.twips;
            m_ahead.erase(it);
            return twips;
        }
    }
    return MeasureRichText(text, widthTwips);
}

void QtTextMeasurer::MeasureAhead(std::vector<Job> jobs)
{
    // Earlier results are dropped even when this batch is too small to share out.
    m_ahead.clear();
    const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    // With 8 threads at least 16 jobs are needed; hardware_concurrency reporting 0 counts as 1
    // thread.
    if (threads < 2 || jobs.size() < 2 * threads)
        return;  // measured as asked, nothing to share out
    std::vector<int> twips(jobs.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> workers;
        for (std::size_t t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                // Each worker takes the next unclaimed index, so every job is measured exactly
                // once into its own slot.
                for (std::size_t i; (i = next++) < jobs.size();)
                    twips[i] = MeasureRichText(jobs[i].text, jobs[i].widthTwips);
            });
        }
    }
    // The jthreads join at the end of the block above, so all results are in before they are
    // stored; the texts are moved into the cache.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::size_t hash = HashOf(jobs[i].text, jobs[i].widthTwips);
        m_ahead.emplace(hash, Measured{std::move(jobs[i].text), jobs[i].widthTwips, twips[i]});
    }
}

int QtTextMeasurer::LineHeightTwips(const Font& font)
{
    // E.g. a line height of 13 pixels gives 195 twips.
    return QFontMetrics(MakeQFont(font), MeasuringDevice()).height() * TWIPS_PER_PIXEL;
}

int QtTextMeasurer::WrapPlainText(std::string& text, const Font& font, int widthTwips)
{
    const QFont qfont = MakeQFont(font);
    const qreal width = PixelsOfTwips(widthTwips);
    const QString source = QString::fromStdString(text);
    QString out;
    int lines = 0;
    qsizetype start = 0;
    for (;;) {
        // Hard breaks are "\r\n", and a trailing one yields a final empty line counted as one;
        // "ab\r\n\r\ncd" gives 3 lines when nothing wraps.
        const qsizetype end = source.indexOf(QStringLiteral("\r\n"), start);
        lines += WrapLine(source.mid(start, end < 0 ? -1 : end - start), qfont, width, out);
        if (end < 0)
            break;
        out += QStringLiteral("\r\n");
        start = end + 2;
    }
    text = out.toStdString();
    return lines;
}

}  // namespace pagestead

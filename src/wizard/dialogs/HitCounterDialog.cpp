// The hit-counter dialog and the sample pictures of its five counter styles.

#include "wizard/dialogs/HitCounterDialog.h"

#include "wizard/Artwork.h"
#include "wizard/QtWizardDialogs.h"
#include "wizard/dialogs/DialogFrame.h"
#include "wizard/widgets/NumberBox.h"
#include "wizard/widgets/TextBox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace pagestead {

namespace {

constexpr int FILTER_FOLDERS = 2;  // FilterKey mode of the folder box
constexpr QSize SAMPLE_SIZE(132, 28);
constexpr std::array<int, 5> SAMPLE_DIGITS = {0, 0, 4, 7, 2};
const std::array<const char*, HitCounterDialog::STYLE_COUNT> STYLE_NAMES = {"Classic", "Odometer", "Red LED",
                                                                            "Blue tiles", "Liquid crystal"};

// The segments a to g of the digits 0 to 9 (bit 0 is a, the top one; then clockwise, g last).
constexpr std::array<int, 10> SEGMENTS = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// A bar with pointed ends from one point to another (horizontal or vertical), thickness t.
QPolygonF Bar(QPointF from, QPointF to, qreal t)
{
    const bool horizontal = from.y() == to.y();
    const QPointF along = horizontal ? QPointF(t / 2, 0) : QPointF(0, t / 2);
    const QPointF across = horizontal ? QPointF(0, t / 2) : QPointF(t / 2, 0);
    return QPolygonF(
        {from, from + along - across, to - along - across, to, to - along + across, from + along + across});
}

// A seven-segment digit in cell: lit segments in on, the others faintly in off.
void DrawSegmentDigit(QPainter& p, const QRectF& cell, int digit, const QColor& on, const QColor& off)
{
    const qreal t = cell.width() / 4.5;
    const qreal gap = t / 5;
    const qreal left = cell.left() + t / 2;
    const qreal right = cell.right() - t / 2;
    const qreal top = cell.top() + t / 2;
    const qreal middle = cell.center().y();
    const qreal bottom = cell.bottom() - t / 2;
    const std::array<QPolygonF, 7> bars = {Bar({left + gap, top}, {right - gap, top}, t),         // a
                                           Bar({right, top + gap}, {right, middle - gap}, t),     // b
                                           Bar({right, middle + gap}, {right, bottom - gap}, t),  // c
                                           Bar({left + gap, bottom}, {right - gap, bottom}, t),   // d
                                           Bar({left, middle + gap}, {left, bottom - gap}, t),    // e
                                           Bar({left, top + gap}, {left, middle - gap}, t),       // f
                                           Bar({left + gap, middle}, {right - gap, middle}, t)};  // g
    p.setPen(Qt::NoPen);
    for (int segment = 0; segment < 7; ++segment) {
        p.setBrush((SEGMENTS[digit] >> segment) & 1 ? on : off);
        p.drawPolygon(bars[segment]);
    }
}

// The cells of the five digits in a picture of SAMPLE_SIZE, inside a margin.
QRectF DigitCell(int index, qreal margin, qreal gap)
{
    const qreal width = (SAMPLE_SIZE.width() - 2 * margin - 4 * gap) / 5;
    return QRectF(margin + index * (width + gap), margin, width, SAMPLE_SIZE.height() - 2 * margin);
}

void DrawTextDigit(QPainter& p, const QRectF& cell, int digit)
{
    p.drawText(cell, Qt::AlignCenter, QString::number(digit));
}

}  // namespace

QPixmap CounterStylePicture(int style, qreal ratio)
{
    QPixmap pixmap = Canvas(SAMPLE_SIZE, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(SAMPLE_SIZE));
    switch (style) {
    case 0: {  // white figures on black wheels, as on a classic counter
        QFont font(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
        font.setPixelSize(19);
        font.setBold(true);
        p.setFont(font);
        for (int i = 0; i < 5; ++i) {
            const QRectF cell = DigitCell(i, 1, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x11, 0x11, 0x11));
            p.drawRoundedRect(cell, 2, 2);
            p.setPen(QColor(0xF5, 0xF5, 0xF0));
            DrawTextDigit(p, cell, SAMPLE_DIGITS[i]);
        }
        break;
    }
    case 1: {  // dark figures on metal drums, shaded top and bottom
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(18);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x33, 0x41, 0x55));
        p.drawRoundedRect(whole, 4, 4);
        for (int i = 0; i < 5; ++i) {
            const QRectF cell = DigitCell(i, 3, 2);
            QLinearGradient drum(cell.topLeft(), cell.bottomLeft());
            drum.setColorAt(0, QColor(0x9C, 0xA3, 0xAF));
            drum.setColorAt(0.3, QColor(0xFF, 0xFF, 0xFF));
            drum.setColorAt(0.7, QColor(0xF3, 0xF4, 0xF6));
            drum.setColorAt(1, QColor(0x9C, 0xA3, 0xAF));
            p.setPen(Qt::NoPen);
            p.setBrush(drum);
            p.drawRect(cell);
            p.setPen(QColor(0x11, 0x18, 0x27));
            DrawTextDigit(p, cell, SAMPLE_DIGITS[i]);
        }
        break;
    }
    case 2:    // red light-emitting segments on black
    case 4: {  // dark segments on a grey-green liquid-crystal panel
        const bool led = style == 2;
        p.setPen(Qt::NoPen);
        p.setBrush(led ? QColor(0x0B, 0x0B, 0x0B) : QColor(0xB5, 0xC4, 0x9C));
        p.drawRoundedRect(whole, 4, 4);
        if (!led) {
            p.setPen(QPen(QColor(0x6B, 0x7A, 0x5A), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        const QColor on = led ? QColor(0xFF, 0x2D, 0x2D) : QColor(0x1F, 0x29, 0x1A);
        const QColor off = led ? QColor(0x3A, 0x0A, 0x0A) : QColor(0xA6, 0xB5, 0x8E);
        for (int i = 0; i < 5; ++i) {
            // Slanted like the displays: the digits lean to the right.
            // A digit is a little more than half as wide as it is high.
            const QRectF slot = DigitCell(i, 4, 6);
            const qreal width = std::min(slot.width(), slot.height() * 0.6);
            const QRectF cell(slot.center().x() - width / 2, slot.top(), width, slot.height());
            p.save();
            p.translate(cell.center());
            p.shear(-0.1, 0);
            p.translate(-cell.center());
            DrawSegmentDigit(p, cell, SAMPLE_DIGITS[i], on, off);
            p.restore();
        }
        break;
    }
    case 3: {  // white figures on blue rounded tiles
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(17);
        font.setBold(true);
        p.setFont(font);
        for (int i = 0; i < 5; ++i) {
            const QRectF cell = DigitCell(i, 1, 3);
            QLinearGradient tile(cell.topLeft(), cell.bottomLeft());
            tile.setColorAt(0, QColor(0x3B, 0x82, 0xF6));
            tile.setColorAt(1, QColor(0x1D, 0x4E, 0xD8));
            p.setPen(Qt::NoPen);
            p.setBrush(tile);
            p.drawRoundedRect(cell, 5, 5);
            p.setPen(Qt::white);
            DrawTextDigit(p, cell, SAMPLE_DIGITS[i]);
        }
        break;
    }
    default: break;
    }
    return pixmap;
}

HitCounterDialog::HitCounterDialog(QWidget* parent) : HelpDialog(HELP_TOPIC, parent)
{
    setObjectName(QStringLiteral("frmCounter"));
    setWindowTitle(QStringLiteral("FrontPage counter"));

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    content->addWidget(StyleGroup());
    content->addWidget(SettingsGroup());
    FinishDialog(this, content);

    const CounterChoice defaults;
    m_style->button(defaults.Style)->setChecked(true);
    m_digits->SetValue(defaults.Digits);
    m_folder->setText(QString::fromStdString(defaults.Folder));
    m_style->button(defaults.Style)->setFocus();
}

QWidget* HitCounterDialog::StyleGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Style"), this);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    m_style = new QButtonGroup(group);
    const qreal ratio = devicePixelRatioF();
    for (int style = 0; style < STYLE_COUNT; ++style) {
        auto* option = new QRadioButton(group);
        option->setObjectName(QStringLiteral("style%1").arg(style));
        option->setText(QLatin1String(STYLE_NAMES[style]));
        // The picture is part of the option, so a click on it chooses the style too.
        QIcon sample;
        for (const qreal each : {qreal(1), qreal(2), ratio})
            sample.addPixmap(CounterStylePicture(style, each));
        option->setIcon(sample);
        option->setIconSize(SAMPLE_SIZE);
        m_style->addButton(option, style);
        // As wide as the option itself, so a click beside it chooses nothing.
        grid->addWidget(option, style, 0, Qt::AlignLeft);
    }
    return group;
}

QWidget* HitCounterDialog::SettingsGroup()
{
    QGroupBox* group = DialogGroup(QStringLiteral("Settings"), this);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(8);

    m_digits = new NumberBox(group);
    m_digits->setObjectName(QStringLiteral("digits"));
    m_digits->setAccessibleName(QStringLiteral("Number of digits to display"));
    m_digits->SetRange(0, MAX_DIGITS);
    auto* digitsLabel = new QLabel(QStringLiteral("Number of digits to display:"), group);
    digitsLabel->setBuddy(m_digits);
    grid->addWidget(digitsLabel, 0, 0);
    grid->addWidget(m_digits, 0, 1, Qt::AlignLeft);

    m_folder = new QLineEdit(group);
    m_folder->setObjectName(QStringLiteral("folder"));
    m_folder->setAccessibleName(QStringLiteral("Local path of fpCount.exe"));
    m_folder->setMinimumWidth(180);
    SetTextFilter(m_folder, FILTER_FOLDERS);
    auto* folderLabel = new QLabel(QStringLiteral("Local path of fpCount.exe (see Help):"), group);
    folderLabel->setBuddy(m_folder);
    grid->addWidget(folderLabel, 1, 0);
    grid->addWidget(m_folder, 1, 1);
    grid->setColumnStretch(1, 1);
    return group;
}

CounterChoice HitCounterDialog::Choice() const
{
    CounterChoice choice;
    choice.Style = m_style->checkedId();
    choice.Digits = m_digits->Value();
    choice.Folder = m_folder->text().toStdString();
    return choice;
}

void HitCounterDialog::accept()
{
    // A click on Ok may come before the number box was left: what was typed counts.
    m_digits->SyncTextWithScroll();
    QDialog::accept();
}

bool QtWizardDialogs::AskCounter(QWidget* owner, CounterChoice& choice)
{
    HitCounterDialog dialog(owner);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.Choice();
    return true;
}

}  // namespace pagestead

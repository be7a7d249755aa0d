/*
 * Builds the widgets the wizard panels share: VaButton factories that place caption and picture by
 * hand, a card frame, and editable font combo boxes with helpers that fill them and move names in
 * and out. Every button factory here calls StyleButton first. The first CommandButton overload is
 * reused by the named overload and by BrowseButton. ShowFontName and ChosenFontName match names
 * against whatever list FillFontNames has put in the box.
 */
#include "wizard/widgets/PanelWidgets.h"

#include "controls/VaButton.h"
#include "wizard/Artwork.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace pagestead {

namespace {

const int FONT_SIZES[] = {8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QComboBox* FontBox(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setEditable(true);
    // NoInsert: a typed name or size is not added to the list when Enter is pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setProperty("keepsEnter", true);
    // What is typed goes to the box inside, which a screen reader names on its own.
    box->lineEdit()->setAccessibleName(accessibleName);
    return box;
}

QString ProperCase(const QString& name)
{
    QString result = name.toLower();
    bool start = true;
    // The first character and any character after whitespace go upper case and the rest lower
    // case: "TIMES NEW ROMAN" becomes "Times New Roman", and "o'neil" becomes "O'neil".
    for (QChar& c : result) {
        if (start)
            c = c.toUpper();
        start = c.isSpace();
    }
    return result;
}

}  // namespace

QFrame* Card(QWidget* parent)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("card"));
    // The selector is limited to the card's object name so frames inside the card do not take its
    // border.
    card->setStyleSheet(QStringLiteral("QFrame#card { background: #ffffff; border: 1px solid #e2e8f0; "
                                       "border-radius: 10px; }"));
    return card;
}

void StyleButton(VaButton* button, std::uint32_t background)
{
    button->SetBackColor(background);
    button->SetForeColor(TEXT_COLOUR);
    button->SetDisabledColor(DISABLED_TEXT_COLOUR);
    QFont font = button->Font();
    font.setPointSizeF(10);
    button->SetFont(font);
}

VaButton* CommandButton(const QString& caption, QWidget* parent, int width, int height)
{
    auto* button = new VaButton(parent);
    StyleButton(button, PAGE_COLOUR);
    button->SetCaption(caption);
    button->setFixedSize(width, height);
    // Both text values are pixel measures times 15. A 120 by 32 button with a 16-pixel font line
    // gets width 1800 and text y (32 - 16) / 2 * 15 = 120. The y is held at 0 when the font is
    // taller than the button.
    button->SetTextWidth(static_cast<qint16>(width * 15));
    const int textHeight = QFontMetrics(button->Font()).height();
    button->SetTextY(static_cast<qint16>(std::max(0, (height - textHeight) / 2) * 15));
    button->SetTextDelta(1);
    return button;
}

VaButton* CommandButton(QWidget* parent, const QString& caption, const QString& name, int style, QSize size)
{
    VaButton* button = CommandButton(caption, parent, size.width(), size.height());
    button->setObjectName(name);
    button->SetStyle(style);
    return button;
}

VaButton* ToolButton(QWidget* parent, const QString& key, const QString& tip, int size, const QPixmap& picture,
                     const QPixmap& disabledPicture)
{
    auto* button = new VaButton(parent);
    StyleButton(button, PAGE_COLOUR);
    button->setObjectName(key);
    button->SetCaption(QString());
    button->setToolTip(tip);
    button->setFixedSize(size, size);
    // The picture's logical size, so a high-resolution pixmap is centred by the size it is drawn
    // at: a 16-pixel picture on a 24-pixel button sits 4 pixels in.
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    button->SetImageX(static_cast<qint16>((size - pictureSize.width()) / 2));
    button->SetImageY(static_cast<qint16>((size - pictureSize.height()) / 2));
    button->SetTextDelta(1);
    button->SetImageUp(picture);
    button->SetImageDisabled(disabledPicture);
    return button;
}

VaButton* BrowseButton(QWidget* parent)
{
    VaButton* button = CommandButton(QStringLiteral("..."), parent, 40);
    button->setObjectName(QStringLiteral("browse"));
    button->setToolTip(QStringLiteral("Browse"));
    return button;
}

VaButton* BigButton(const QString& caption, const QPixmap& picture, QSize size, QWidget* parent)
{
    auto* button = new VaButton(parent);
    StyleButton(button, PAGE_COLOUR);
    button->SetCaption(caption);
    button->setFixedSize(size);
    button->SetImageUp(picture);
    // The picture and the caption under it, centred together; the caption takes about 28
    // pixels and lies 12 under the picture.
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    // Picture and caption are centred as one block, at least 8 pixels from the top. The 180 by 132
    // button with a 64-pixel picture gets top (132 - 64 - 40) / 2 = 14 and caption y (14 + 64 +
    // 12) * 15 = 1350.
    const int top = std::max(8, (size.height() - pictureSize.height() - 40) / 2);
    button->SetImageX(static_cast<qint16>((size.width() - pictureSize.width()) / 2));
    button->SetImageY(static_cast<qint16>(top));
    button->SetTextY(static_cast<qint16>((top + pictureSize.height() + 12) * 15));
    button->SetTextWidth(static_cast<qint16>(size.width() * 15));
    button->SetTextDelta(1);
    QFont font = button->Font();
    font.setPointSizeF(11.5);
    font.setBold(true);
    button->SetFont(font);
    return button;
}

VaButton* BigButton(const QString& caption, const QString& picture, QWidget* parent)
{
    return BigButton(caption, BigButtonPicture(picture, parent->devicePixelRatioF()), QSize(180, 132), parent);
}

QComboBox* FontNameBox(QWidget* parent)
{
    QComboBox* names = FontBox(parent, QStringLiteral("FontName"), QStringLiteral("Font name"));
    names->setMinimumWidth(170);
    return names;
}

QComboBox* FontSizeBox(QWidget* parent)
{
    QComboBox* sizes = FontBox(parent, QStringLiteral("FontSize"), QStringLiteral("Font size"));
    // The validator lets only digits and commas into the edit text, in any order.
    sizes->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), sizes));
    for (int size : FONT_SIZES)
        sizes->addItem(QString::number(size));
    sizes->setMinimumWidth(60);
    return sizes;
}

void FillFontNames(QComboBox* names)
{
    // A box that lists anything is left alone, so repeated calls query the font database only once
    // per box.
    if (names->count() > 0)
        return;
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    // Sorted first; removeDuplicates drops only exact repeats, so names that differ only in case
    // both stay.
    families.removeDuplicates();
    names->addItems(families);
}

void ShowFontName(QComboBox* names, const QString& name)
{
    // MatchFixedString compares without regard to case. An empty name gives index -1, which clears
    // the selection, and the proper case of "" leaves the edit text empty.
    const int index = name.isEmpty() ? -1 : names->findText(name, Qt::MatchFixedString);
    names->setCurrentIndex(index);
    names->setEditText(index >= 0 ? names->itemText(index) : ProperCase(name));
}

QString ChosenFontName(const QComboBox* names)
{
    const QString name = names->currentText().trimmed();
    const int listed = names->findText(name, Qt::MatchFixedString);
    // A listed name comes back in the list's spelling, so "arial" gives "Arial" when the list
    // holds it; an unlisted name comes back trimmed as typed.
    return listed >= 0 ? names->itemText(listed) : name;
}

}  // namespace pagestead

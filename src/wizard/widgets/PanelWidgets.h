#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

class QComboBox;
class QFrame;
class QPixmap;
class QWidget;

namespace pagestead {

class VaButton;

// Small pieces the panels share: a white card that groups fields, the "..." browse button,
// a big picture button (panels 9 and 13) and a push button of the panels.
QFrame* Card(QWidget* parent);
VaButton* BrowseButton(QWidget* parent);
VaButton* BigButton(const QString& caption, const QString& picture, QWidget* parent);
VaButton* BigButton(const QString& caption, const QPixmap& picture, QSize size, QWidget* parent);
VaButton* CommandButton(const QString& caption, QWidget* parent, int width = 120, int height = 32);
// A named button of the given Style (push, option ...) and size, caption centred.
VaButton* CommandButton(QWidget* parent, const QString& caption, const QString& name, int style, QSize size);
// A square picture button of a panel's toolbar, size pixels wide, named key, with its tip and
// its picture (and the faint picture shown while it is disabled) centred.
VaButton* ToolButton(QWidget* parent, const QString& key, const QString& tip, int size, const QPixmap& picture,
                     const QPixmap& disabledPicture);

// The font boxes of the text and table panels' second toolbar, both editable and named for
// assistive technology, taking Enter themselves: the font names (empty until
// FillFontNames) and the sizes 8 to 72, where only digits and the comma can be typed.
QComboBox* FontNameBox(QWidget* parent);
QComboBox* FontSizeBox(QWidget* parent);
// Lists every installed font family, sorted, once: a box that lists some already is left
// as it is.
void FillFontNames(QComboBox* names);
// Shows a font name as the list spells it, or in proper case ("TIMES NEW ROMAN" as "Times
// New Roman") when it is not listed; "" shows nothing.
void ShowFontName(QComboBox* names, const QString& name);
// The name typed or chosen in the box, trimmed, as the list spells it when it is listed.
QString ChosenFontName(const QComboBox* names);

// The colours of the window's buttons (0x00BBGGRR): the panel background they sit on, the
// caption, and the caption of a disabled button.
inline constexpr std::uint32_t PAGE_COLOUR = 0xFCFAF8;           // #F8FAFC
inline constexpr std::uint32_t SIDEBAR_COLOUR = 0x2F1E17;        // #171E2F
inline constexpr std::uint32_t TEXT_COLOUR = 0x2A170F;           // #0F172A
inline constexpr std::uint32_t DISABLED_TEXT_COLOUR = 0xB8A394;  // #94A3B8
// Background, caption colours and font of the window's buttons.
void StyleButton(VaButton* button, std::uint32_t background);

}  // namespace pagestead

#pragma once

// Panel 50: the text object's editor, with its two toolbars (editing, links, pictures,
// counter, HTML and scrolling text; font, size, attributes, colour, offsets, alignment).

#include "wizard/WizardPanel.h"

#include <QString>

#include <map>

class QComboBox;

namespace pagestead {

class RichTextEditor;
class VaButton;
class classObjText;

class TextPanel final : public WizardPanel {
    Q_OBJECT
public:
    explicit TextPanel(WizardContext& context, QWidget* parent = nullptr);

    void Prepare() override;
    bool Commit() override;
    // Ctrl+Z, Ctrl+L, Ctrl+B, Ctrl+I and Ctrl+U run Undo, Link, Bold, Italic and Under when
    // the button is enabled.
    bool HandleKey(QKeyEvent* event) override;

    RichTextEditor* Editor() const { return m_editor; }
    // The buttons by their keys: "Cut", "Copy", "Paste", "Undo", "Link", "Image", "Counter",
    // "HTML", "RollOver"; "Bold", "Italic", "Under", "FColor", "Sup", "Sub", "Left",
    // "Center", "Right", "Justify".
    VaButton* Tool(const QString& key) const { return m_tools.at(key); }
    QComboBox* FontNames() const { return m_fontNames; }
    QComboBox* FontSizes() const { return m_fontSizes; }

private:
    classObjText* Text();
    VaButton* AddTool(const QString& key, const QString& tip, int style);
    void UpdateToolbars();
    void Run(const QString& key);
    void InsertLink();
    void InsertImage();
    void InsertCounter();
    void EditRollOver();
    void ChooseColour();
    void ApplyFontName();
    void ApplyFontSize();

    RichTextEditor* m_editor = nullptr;
    QComboBox* m_fontNames = nullptr;
    QComboBox* m_fontSizes = nullptr;
    std::map<QString, VaButton*> m_tools;
    bool m_updating = false;  // the toolbars are being set from the selection
};

}  // namespace pagestead

#pragma once

// The rich-text editor of the text panel: a QTextEdit over the text object's stored rich text
// (the document bridge of the platform layer), with the operations the panel asks of it on
// the selection, the link marks, pictures, undo and the changed flag.

#include <QTextEdit>

#include <cstdint>
#include <string>

class QMenu;
class QMimeData;
class QTextCharFormat;

namespace pagestead {

class RichTextEditor : public QTextEdit {
    Q_OBJECT
public:
    // SelOffset of a selection that mixes several offsets.
    static constexpr int MIXED_OFFSET = -32768;
    // The sizes the editor takes, in points; others are refused.
    static constexpr double MIN_FONT_SIZE = 1;
    static constexpr double MAX_FONT_SIZE = 1638;

    explicit RichTextEditor(QWidget* parent = nullptr);

    // The content in the stored form; setting it empties the undo steps, puts the caret at
    // the start with nothing selected and clears the changed flag. An empty text stays empty.
    void SetStoredText(const std::string& stored);
    // Lines break at this width in pixels, the width the page gives the text, so that they
    // break where the page breaks them, with the edge shown; 0 or less: at the editor's own
    // width.
    void SetLineWidth(int pixels);
    std::string StoredText() const;
    QString PlainText() const;

    // The selection's formatting; with nothing selected, that of the text typed at the caret.
    // A name or size that the selection mixes reads "" or 0, a colour -1.
    QString SelFontName() const;
    void SetSelFontName(const QString& name);
    double SelFontSize() const;
    // False (and nothing changed) for a size outside MIN_FONT_SIZE .. MAX_FONT_SIZE.
    bool SetSelFontSize(double points);
    // True when the whole selection has the attribute.
    bool SelBold() const;
    void SetSelBold(bool bold);
    bool SelItalic() const;
    void SetSelItalic(bool italic);
    bool SelUnderline() const;
    void SetSelUnderline(bool underline);
    std::int32_t SelColor() const;  // 0x00BBGGRR
    void SetSelColor(std::int32_t colour);
    // +10 superscript, -10 subscript, 0 normal, MIXED_OFFSET when mixed.
    int SelOffset() const;
    void SetSelOffset(int offset);
    // Qt::AlignLeft, AlignHCenter, AlignRight or AlignJustify: that of the caret's paragraph.
    Qt::Alignment SelAlignment() const;
    void SetSelAlignment(Qt::Alignment alignment);

    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);

    // Inserts text at the caret, replacing the selection. "ATXPIC:" followed by a file name
    // inserts that picture instead; false and error set when it cannot be read.
    bool InsertText(const QString& text, QString* error = nullptr);

    int UndoCount() const;
    bool Changed() const { return m_changed; }
    void SetChanged(bool changed);

    // The Id of the link mark under the caret (the first character of the selection), 0 for
    // none.
    int LinkAtCaret() const;
    // Marks the selection (with nothing selected: the run of the link under the caret) with
    // the link, shown with the link underline, or removes the mark for 0.
    void SetSelLink(int id);
    // Whether a link mark with the Id is found in the text.
    bool FindLink(int id) const;

    // The pop-up menu of the right mouse button, its items enabled for the present state:
    // "&Cancel" (undo), "&Cut", "&Copy", "&Paste", "&Delete" and "Select &all".
    QMenu* EditMenu();

signals:
    // The content or the selection changed: the panel refreshes its toolbars.
    void StateChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Before typing at the end of a link: what is typed does not join the link.
    void LeaveLinkForTyping();
    // The link tag of the character after position; 0 at the end of a paragraph or on no link.
    int LinkAt(int position) const;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Draws the right edge of the line width as a dotted line.
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Copied text carries its stored form as well, so that pasting it here keeps its
    // formatting, link marks and pictures; other texts are pasted as plain text.
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Calls visit for the format of every character of the selection (at the caret: the
    // typing format) until it returns false.
    template <class Visit>
    void ForEachFormat(Visit visit) const;
    void MergeFormat(const QTextCharFormat& format);
    void ShowLinkUnderlines();
    // Shows the document's pictures from their stored data under names of their own.
    void ShowPictures(QTextDocument& from);

    QMenu* m_menu = nullptr;
    int m_insertedPictures = 0;  // names the resources of inserted pictures
    bool m_changed = false;
    bool m_loading = false;
};

}  // namespace pagestead

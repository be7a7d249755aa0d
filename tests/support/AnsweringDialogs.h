#pragma once

// What the dialog tests share: a fake that answers the file, colour and font dialogs from
// queues, showing a dialog as the user meets it, and finding a field by its object name.

#include "support/CancellingDialogs.h"

#include "document/Font.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QTest>

#include <deque>
#include <string>
#include <vector>

namespace pagestead::test {

// Answers the open, colour and font dialogs from queues; an empty queue cancels.
class AnsweringDialogs final : public CancellingDialogs {
public:
    std::string ShowOpenDialog(QWidget*, const std::string& filter, const std::string& title) override
    {
        asked.push_back(title + " | " + filter);
        return Next(files, std::string());
    }
    std::int32_t ShowColorDialog(std::int32_t colour, QWidget*) override
    {
        offered.push_back(colour);
        return Next(colours, -1);
    }
    bool ShowFontDialog(QWidget*, Font& font) override
    {
        if (fonts.empty())
            return false;
        font = Next(fonts, font);
        return true;
    }

    std::deque<std::string> files;
    std::deque<std::int32_t> colours;
    std::deque<Font> fonts;
    std::vector<std::string> asked;     // the title and filter of each open dialog
    std::vector<std::int32_t> offered;  // the colour each colour dialog started from

private:
    template <class T>
    static T Next(std::deque<T>& queue, T cancelled)
    {
        if (queue.empty())
            return cancelled;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Shows the dialog, active, with its pending events handled.
inline void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCoreApplication::processEvents();
}

// The child of that object name; a missing one ends the test run.
template <class T>
T* Field(QWidget& dialog, const QString& name)
{
    T* field = dialog.findChild<T*>(name);
    if (!field)
        qFatal("no field %s", qPrintable(name));
    return field;
}

template <class T>
T* Field(QWidget& dialog, const char* name)
{
    return Field<T>(dialog, QString::fromLatin1(name));
}

}  // namespace pagestead::test

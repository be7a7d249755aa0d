#pragma once

// What the wizard's tests share: a program folder of their own in a temporary folder (the
// templates, the catalogue, the window shape and help pages copied or made there), message
// boxes and file dialogs answered from queues, and a main window made over them.

#include "document/classAspect.h"
#include "document/classSite.h"
#include "platform/QtPictureConverter.h"
#include "platform/QtTextMeasurer.h"
#include "support/RecordingMessages.h"
#include "util/MessageService.h"
#include "util/ProgramFolder.h"
#include "wizard/MainWindow.h"
#include "wizard/WizardDialogs.h"
#include "wizard/core/RecoveryStore.h"
#include "wizard/core/WindowShape.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pagestead::test {

// Answers file, folder, colour and font dialogs from queues; an empty queue cancels.
class QueuedDialogs final : public WizardDialogs {
public:
    std::string ShowOpenDialog(QWidget*, const std::string& filter, const std::string& title) override
    {
        asked.push_back(title + " | " + filter);
        return Next(files);
    }
    std::string ShowSaveDialog(QWidget*, const std::string& filter, const std::string& title,
                               const std::string& name) override
    {
        asked.push_back(title + " | " + filter + " | " + name);
        return Next(files);
    }
    std::string BrowseForFolder(QWidget*, const std::string& title, const std::string&) override
    {
        asked.push_back(title);
        return Next(files);
    }
    std::int32_t ShowColorDialog(std::int32_t start, QWidget*) override
    {
        colourStarts.push_back(start);
        if (colours.empty())
            return -1;
        const std::int32_t colour = colours.front();
        colours.pop_front();
        return colour;
    }
    bool ShowFontDialog(QWidget*, Font&) override { return false; }
    bool InputNumber(QWidget*, const std::string& caption, int& value, int maximum, int minimum) override
    {
        asked.push_back(caption + " | " + std::to_string(value) + " | " + std::to_string(minimum) + ".." +
                        std::to_string(maximum));
        if (numbers.empty())
            return false;
        value = std::clamp(numbers.front(), minimum, maximum);
        numbers.pop_front();
        return true;
    }
    std::vector<std::string> ShowOpenFiles(QWidget*, const std::string& filter, const std::string& title) override
    {
        asked.push_back(title + " | " + filter);
        if (fileLists.empty())
            return {};
        std::vector<std::string> chosen = fileLists.front();
        fileLists.pop_front();
        return chosen;
    }
    // The object dialogs: answered by the test's function when it set one, else cancelled.
    bool EditLink(QWidget*, const classSite&, classLink& link, bool enableTip) override
    {
        return editLink && editLink(link, enableTip);
    }
    bool AskCounter(QWidget*, CounterChoice& choice) override { return askCounter && askCounter(choice); }
    bool EditRollOver(QWidget*, classRollOver& rollOver) override { return editRollOver && editRollOver(rollOver); }
    bool EditImageBrowser(QWidget*, classObjBrowser& browser) override
    {
        return editImageBrowser && editImageBrowser(browser);
    }
    bool EditSlideShow(QWidget*, classObjSlideShow& slideShow) override
    {
        return editSlideShow && editSlideShow(slideShow);
    }
    bool EditCellOptions(QWidget*, std::string& title, std::string& description, bool descriptionEnabled) override
    {
        return editCellOptions && editCellOptions(title, description, descriptionEnabled);
    }
    bool ShowAspectDialog(QWidget*, classAspect& aspect) override
    {
        asked.push_back("Cell aspect");
        if (aspects.empty())
            return false;
        aspect = aspects.front();
        aspects.pop_front();
        return true;
    }

    std::deque<std::string> files;
    std::deque<std::int32_t> colours;
    std::vector<std::int32_t> colourStarts;          // the colour each colour dialog started at
    std::deque<std::vector<std::string>> fileLists;  // chosen in the dialog of several files
    std::function<bool(classLink&, bool)> editLink;
    std::function<bool(CounterChoice&)> askCounter;
    std::function<bool(classRollOver&)> editRollOver;
    std::function<bool(classObjBrowser&)> editImageBrowser;
    std::function<bool(classObjSlideShow&)> editSlideShow;
    std::function<bool(std::string&, std::string&, bool)> editCellOptions;
    std::deque<int> numbers;          // typed into the number dialog, then confirmed
    std::deque<classAspect> aspects;  // confirmed in the cell aspect dialog
    std::vector<std::string> asked;

private:
    static std::string Next(std::deque<std::string>& queue)
    {
        if (queue.empty())
            return {};
        std::string value = queue.front();
        queue.pop_front();
        return value;
    }
};

// A program folder with what the wizard reads beside itself, in a temporary folder.
class ProgramFolderFixture {
public:
    ProgramFolderFixture()
    {
        namespace fs = std::filesystem;
        root = fs::path(m_dir.path().toStdString());
        const fs::path resources = fs::path(PAGESTEAD_SOURCE_DIR) / "resources";
        fs::copy(resources / "Models", root / "Models", fs::copy_options::recursive);
        fs::copy(resources / "Res", root / "Res", fs::copy_options::recursive);
        fs::copy_file(resources / "Models.ini", root / "Models.ini");
        const auto shape = MakeWindowShape(960, 660, 10);
        std::ofstream(root / "mskfrm.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(shape.data()), static_cast<std::streamsize>(shape.size()));
        fs::create_directories(root / "help");
        for (int n : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 70, 80, 81})
            std::ofstream(root / "help" / (std::to_string(n) + ".html")) << "<p>help</p>\n";
        SetProgramFolder(root);
    }

    std::filesystem::path root;

private:
    QTemporaryDir m_dir;
};

// A main window over the fakes, loaded (panel 0 shown).
struct WizardUnderTest {
    ProgramFolderFixture folder;
    RecordingMessages messages;
    QueuedDialogs dialogs;
    QtTextMeasurer measurer;
    QtPictureConverter converter;
    QTemporaryDir recoveryDir;
    RecoveryStore recovery{std::filesystem::path(recoveryDir.path().toStdString())};
    std::vector<std::string> opened;  // what was opened in the browser
    MainWindow window{MainWindowServices{messages,
                                         dialogs,
                                         measurer,
                                         converter,
                                         &recovery,
                                         [this](const std::string& path, std::string&) {
                                             opened.push_back(path);
                                             return true;
                                         },
                                         {}}};

    WizardUnderTest() { QVERIFY(window.Load()); }

    // Shows the window and walks a new project to the page layout with the object on its home
    // page (prepare, when given, changes the new project first: pages added, the object filled
    // in), then opens the object's own panel on it. The object as the page holds it.
    template <typename Object>
    Object* OpenObjectPanel(std::unique_ptr<Object> made, const std::function<void(classSite&, Object&)>& prepare = {})
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window is not shown");
        window.Next();  // 1
        window.Next();  // 2: the project exists
        classSite& site = window.Context().Site();
        if (prepare)
            prepare(site, *made);
        const std::string key = made->Key;
        const int panel = 50 + made->ObjType();
        site.HomePage.Objects.Add(key, std::move(made));
        for (int i = 0; i < 4; ++i)
            window.Next();  // 3, 4, 5, 7
        if (window.CurrentPanel() != 7)
            qFatal("panel 7 is not reached");
        auto* object = static_cast<Object*>(site.HomePage.Objects.Find(key));
        window.Context().SetEditedObject(object);
        window.ShowPanel(panel);
        QApplication::setActiveWindow(&window);
        return object;
    }
};

}  // namespace pagestead::test

// The image, Flash and video panels driven offscreen through real key and mouse events: the
// picture's information and notes, the file choices written into the object at once, the
// clearing keys, the size boxes with their clamping and the height of a sound.

#include "WizardFixture.h"

#include "controls/VaButton.h"
#include "document/classPage.h"
#include "document/classSite.h"
#include "objects/classObjFlash.h"
#include "objects/classObjImage.h"
#include "objects/classObjVideo.h"
#include "util/Texts.h"
#include "wizard/WizardContext.h"
#include "wizard/WizardPanel.h"
#include "wizard/panels/VideoPreview.h"
#include "wizard/widgets/ColourButton.h"
#include "wizard/widgets/NumberBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <fstream>

using namespace pagestead;
using namespace pagestead::test;

namespace {

// The width of the object of one cell on a page of one column with the vertical menu:
// 606 - 2 x 10 pixels of margin.
constexpr int OBJECT_WIDTH = 586;

// A new project walked to the page panel, its home page of one cell holding an object of the
// kind Object, which the panel of its kind edits. The window is shown so that the mouse and
// the keys reach the widgets as they would a user's.
template <class Object>
struct ObjectEditor {
    WizardUnderTest w;
    QTemporaryDir files;
    Object* object = nullptr;
    WizardPanel* panel = nullptr;

    explicit ObjectEditor(const std::function<void(Object&)>& setUp = {})
    {
        w.window.show();
        if (!QTest::qWaitForWindowExposed(&w.window))
            qFatal("the window is not shown");
        for (int i = 0; i < 6; ++i)
            w.window.Next();
        if (w.window.CurrentPanel() != 7)
            qFatal("the page panel is not reached");
        classPage& page = w.window.Context().CurrentPage();
        page.Rows = 1;
        page.Cols = 1;
        auto created = std::make_unique<Object>();
        created->Key = "00_0";
        created->Filled = true;
        created->Hor = 1;
        created->Ver = 1;
        object = created.get();
        if (setUp)
            setUp(*object);
        page.Objects.Add("00_0", std::move(created));
        if (page.GetObjectWidth(w.window.Context().Site(), *object) != OBJECT_WIDTH)
            qFatal("the object is %d pixels wide", page.GetObjectWidth(w.window.Context().Site(), *object));
        w.window.Context().SetEditedObject(object);
        const int number = 50 + object->ObjType();
        w.window.ShowPanel(number);
        panel = w.window.Panel(number);
    }

    template <class Widget = QWidget>
    Widget* Find(const char* name) const
    {
        auto* widget = panel->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    bool Shown(const char* name) const { return Find(name)->isVisibleTo(panel); }
    QString Text(const char* name) const { return Find<QLabel>(name)->text(); }

    std::string Path(const QString& name) const { return files.filePath(name).toStdString(); }
    std::string Picture(const QString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!image.save(files.filePath(name)))
            qFatal("the picture cannot be saved");
        return Path(name);
    }
    std::string File(const QString& name, const QByteArray& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary).write(bytes.constData(), bytes.size());
        return Path(name);
    }

    void ChooseFile(const std::string& path)
    {
        w.dialogs.files.push_back(path);
        QTest::mouseClick(Find<VaButton>("BrowseFile"), Qt::LeftButton);
    }
    // Types text into a number box and leaves it with Tab.
    void Type(const char* name, const QString& text)
    {
        auto* box = Find<NumberBox>(name);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // Ticks or unticks a check box from the keyboard.
    void Toggle(const char* name)
    {
        auto* box = Find<QCheckBox>(name);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
    }
    void Ok() { QTest::mouseClick(w.window.findChild<VaButton*>("ok"), Qt::LeftButton); }
    void Cancel() { QTest::mouseClick(w.window.findChild<VaButton*>("cancel"), Qt::LeftButton); }
};

// An uncompressed Flash file header whose frame rectangle is width x height pixels: 15-bit
// fields in twips.
QByteArray FlashHeader(int width, int height)
{
    const int bits = 15;
    const std::vector<int> fields{0, width * 20, 0, height * 20};
    QByteArray rectangle((5 + 4 * bits + 7) / 8, '\0');
    int at = 0;
    const auto put = [&](int value, int count) {
        for (int i = count - 1; i >= 0; --i, ++at)
            if ((value >> i) & 1)
                rectangle[at / 8] = char(quint8(rectangle[at / 8]) | (0x80 >> (at % 8)));
    };
    put(bits, 5);
    for (int field : fields)
        put(field, bits);
    return rectangle + QByteArray("\x00\x18\x01\x00", 4);
}

QByteArray FlashFile(int width, int height, bool compressed)
{
    const QByteArray body = FlashHeader(width, height);
    const quint32 length = quint32(8 + body.size());
    QByteArray head(compressed ? "CWS" : "FWS");
    head.append(char(6));
    for (int i = 0; i < 4; ++i)
        head.append(char((length >> (8 * i)) & 0xFF));
    return head + (compressed ? qCompress(body).mid(4) : body);
}

}  // namespace

class MediaPanelsTest : public QObject {
    Q_OBJECT
private slots:
    // What the image panel tells of a picture, against the object's 586 pixels.
    void theImageInformationFollowsThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("original");  // "" where only the start is known
        QTest::addColumn<bool>("compression");
        QTest::addColumn<QString>("optimized");  // "" when the picture fits
        QTest::addColumn<bool>("level");
        // 900 x 586 / 1200 = 439.5: the fraction is cut off.
        QTest::newRow("JPEG wider than the cell")
            << "photo.jpg" << QSize(1200, 900) << "" << false << "586 x 439 Pixel" << true;
        // 1200 x 3 bytes a row, 900 rows and the 54 bytes of the header: 3,164 KB.
        QTest::newRow("BMP wider than the cell")
            << "scan.bmp" << QSize(1200, 900) << "1200 x 900 Pixel (3,164 KB)" << true << "586 x 439 Pixel" << true;
        QTest::newRow("BMP narrower than the cell")
            << "logo.bmp" << QSize(300, 100) << "300 x 100 Pixel (87 KB)" << true << "" << true;
        QTest::newRow("DIB narrower than the cell")
            << "logo.dib" << QSize(300, 100) << "300 x 100 Pixel (87 KB)" << true << "" << true;
        QTest::newRow("PNG as wide as the cell") << "wide.png" << QSize(586, 40) << "" << false << "" << false;
        QTest::newRow("PNG one pixel wider") << "wide.png" << QSize(587, 40) << "" << false << "586 x 39 Pixel" << true;
    }
    void theImageInformationFollowsThePicture()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, original);
        QFETCH(bool, compression);
        QFETCH(QString, optimized);
        QFETCH(bool, level);
        ObjectEditor<classObjImage> e;
        const std::string path = e.Picture(name, size.width(), size.height());
        e.ChooseFile(path);

        QCOMPARE(e.object->FileName, path);
        QVERIFY(e.w.messages.shown.empty());
        QVERIFY(e.Shown("OriginalSize"));
        const QString expectedStart = QStringLiteral("%1 x %2 Pixel (").arg(size.width()).arg(size.height());
        QVERIFY2(e.Text("OriginalSize").startsWith(expectedStart), qPrintable(e.Text("OriginalSize")));
        if (!original.isEmpty())
            QCOMPARE(e.Text("OriginalSize"), original);
        QCOMPARE(e.Shown("CompressionNote"), compression);
        QCOMPARE(e.Shown("ResizeNote"), !optimized.isEmpty());
        QCOMPARE(e.Shown("OptimizedSize"), !optimized.isEmpty());
        if (!optimized.isEmpty())
            QCOMPARE(e.Text("OptimizedSize"), optimized);
        QCOMPARE(e.Shown("JPGFactor"), level);
        QVERIFY(!e.Find<QLabel>("PreviewPicture")->pixmap().isNull());
    }

    // The shadow takes 5 pixels of the cell's width at the build: a picture 3 pixels
    // narrower than the cell is shrunk when the shadow is ticked, and the panel says so.
    void theShadowLeavesLessRoomForThePicture()
    {
        ObjectEditor<classObjImage> e([](classObjImage& o) { o.Shadow = true; });
        e.ChooseFile(e.Picture("photo.jpg", OBJECT_WIDTH - 3, 100));
        QVERIFY(e.Shown("ResizeNote"));
        QCOMPARE(e.Text("OptimizedSize"), QStringLiteral("581 x 99 Pixel"));
        e.Toggle("Shadow");
        QVERIFY(!e.Shown("ResizeNote"));
        QVERIFY(!e.Shown("JPGFactor"));
        e.Toggle("Shadow");
        QVERIFY(e.Shown("JPGFactor"));
    }

    // Without a file, with a missing file and with "Preview" unticked nothing is shown; a
    // file that holds no picture is reported with the warning icon.
    void theImagePreviewShowsNothingWithoutAPicture()
    {
        ObjectEditor<classObjImage> e;
        const std::string path = e.Picture("photo.jpg", 1200, 900);
        e.ChooseFile(path);
        QVERIFY(e.Shown("ResizeNote"));

        e.Toggle("Preview");
        QVERIFY(!e.Find<QCheckBox>("Preview")->isChecked());
        for (const char* name : {"OriginalSize", "ResizeNote", "OptimizedSize", "JPGFactor"})
            QVERIFY2(!e.Shown(name), name);
        QVERIFY(e.Find<QLabel>("PreviewPicture")->pixmap().isNull());
        e.Toggle("Preview");
        QVERIFY(e.Shown("ResizeNote"));

        const std::string broken = e.File("broken.jpg", "not a picture");
        e.ChooseFile(broken);
        QCOMPARE(e.w.messages.shown.size(), std::size_t(1));
        QCOMPARE(e.w.messages.shown[0].text, broken + "\r\r" + LoadText(12) + "481 (Invalid picture).");
        QCOMPARE(e.w.messages.shown[0].icon, MessageService::Icon::Warning);
        QVERIFY(!e.Shown("OriginalSize"));
        QVERIFY(e.Find<QLabel>("PreviewPicture")->pixmap().isNull());

        e.ChooseFile(e.Path("missing.jpg"));
        QCOMPARE(e.w.messages.shown.size(), std::size_t(1));
        QVERIFY(!e.Shown("OriginalSize"));
    }

    // The dialog of each panel: its title and its filters, the classic kinds first.
    void theFileDialogsOfferTheirKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("asked");
        QTest::newRow("image") << 1
                               << QStringLiteral(
                                      "Image to be inserted in this page | All graphic files (*.bmp;*.dib;*.jpg;*.gif)|"
                                      "*.bmp;*.dib;*.jpg;*.gif|PNG and JPEG pictures (*.png;*.jpeg)|*.png;*.jpeg");
        QTest::newRow("Flash")
            << 2 << QStringLiteral("Animation to be inserted in this page | Macromedia Flash animation (*.swf)|*.swf");
        QTest::newRow("video") << 3
                               << QStringLiteral(
                                      "Video and Audio to insert in this page | "
                                      "Video files (*.avi;*.mpg;*.wmv;*.mp2;*.mpa;)|*.avi;*.mpg;*.wmv;*.mp2;*.mpa;|"
                                      "Audio files (*.wav;*.mp3;*.wma;*.mid)|*.wav;*.mp3;*.wma;*.mid;|"
                                      "Video and audio files of today (*.mp4;*.webm;*.ogg;*.m4a;*.mp3)|"
                                      "*.mp4;*.webm;*.ogg;*.m4a;*.mp3");
    }
    void theFileDialogsOfferTheirKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, asked);
        const auto check = [&](auto& e) {
            e.ChooseFile({});  // cancelled
            QCOMPARE(e.w.dialogs.asked, std::vector<std::string>{asked.toStdString()});
            QCOMPARE(e.object->FileName, std::string("kept.file"));
        };
        if (kind == 1) {
            ObjectEditor<classObjImage> e([](classObjImage& o) { o.FileName = "kept.file"; });
            check(e);
        } else if (kind == 2) {
            ObjectEditor<classObjFlash> e([](classObjFlash& o) { o.FileName = "kept.file"; });
            check(e);
        } else {
            ObjectEditor<classObjVideo> e([](classObjVideo& o) { o.FileName = "kept.file"; });
            check(e);
        }
    }

    // A chosen file is in the object at once and stays after Cancel; what was typed in the
    // panel's boxes is dropped.
    void aChosenFileStaysAfterCancel()
    {
        ObjectEditor<classObjImage> e([](classObjImage& o) { o.Description = "old"; });
        const std::string path = e.Picture("photo.png", 100, 80);
        e.ChooseFile(path);
        QCOMPARE(e.Find<QLineEdit>("FileName")->text().toStdString(), path);
        e.Find<QLineEdit>("Description")->setFocus();
        QTest::keyClicks(e.Find<QLineEdit>("Description"), "new");
        e.Cancel();
        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QCOMPARE(e.object->FileName, path);
        QCOMPARE(e.object->Description, std::string("old"));

        ObjectEditor<classObjVideo> v([](classObjVideo& o) { o.DoLoop = true; });
        v.ChooseFile(v.File("clip.mp4", "movie"));
        v.Toggle("DoLoop");
        v.Cancel();
        QCOMPARE(v.object->FileName, v.Path("clip.mp4"));
        QVERIFY(v.object->DoLoop);
    }

    // Backspace or Delete in the file box empties the box, the object's file and the preview.
    void backspaceOrDeleteClearsTheFile_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Delete") << int(Qt::Key_Delete);
    }
    void backspaceOrDeleteClearsTheFile()
    {
        QFETCH(int, key);
        ObjectEditor<classObjImage> e;
        e.ChooseFile(e.Picture("photo.bmp", 100, 80));
        QVERIFY(e.Shown("CompressionNote"));
        auto* box = e.Find<QLineEdit>("FileName");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->text(), QString());
        QCOMPARE(e.object->FileName, std::string());
        QVERIFY(!e.Shown("CompressionNote"));
        QVERIFY(e.Find<QLabel>("PreviewPicture")->pixmap().isNull());
        e.Cancel();
        QCOMPARE(e.object->FileName, std::string());

        ObjectEditor<classObjFlash> f([](classObjFlash& o) { o.FileName = "/anim/intro.swf"; });
        box = f.Find<QLineEdit>("FileName");
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, "x");  // typing does not change the file
        QCOMPARE(box->text(), QStringLiteral("/anim/intro.swf"));
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(f.object->FileName, std::string());
        f.Ok();
        QVERIFY(!f.object->Filled);
    }

    // Ok stores the boxes of the image panel; the level is clamped into 1 to 99.
    void okStoresTheImageFields()
    {
        ObjectEditor<classObjImage> e([](classObjImage& o) {
            o.JPGFactor = 40;
            o.ShadowColor = 0x0000FF;
        });
        e.ChooseFile(e.Picture("scan.bmp", 100, 80));
        QCOMPARE(e.Find<NumberBox>("JPGFactor")->Value(), 40);
        e.Type("JPGFactor", "150");
        QCOMPARE(e.Find<NumberBox>("JPGFactor")->Value(), 99);
        QVERIFY(!e.Find<ColourButton>("ShadowColor")->isEnabled());
        e.Toggle("Shadow");
        QVERIFY(e.Find<ColourButton>("ShadowColor")->isEnabled());
        e.w.dialogs.colours.push_back(0x00AA55);
        QTest::mouseClick(e.Find<ColourButton>("ShadowColor"), Qt::LeftButton);
        e.Find<QLineEdit>("Description")->setFocus();
        QTest::keyClicks(e.Find<QLineEdit>("Description"), "Our \"shop\"");
        e.Ok();

        QCOMPARE(e.w.window.CurrentPanel(), 7);
        QCOMPARE(e.object->FileName, e.Path("scan.bmp"));
        QCOMPARE(e.object->Description, std::string("Our \"shop\""));
        QCOMPARE(int(e.object->JPGFactor), 99);
        QVERIFY(e.object->Shadow);
        QCOMPARE(e.object->ShadowColor, 0x00AA55);
        QVERIFY(e.object->Filled);
        QVERIFY(e.object->ReBuild);
    }

    // The link box shows the link's action; the dialog changes it only when confirmed.
    void theLinkIsEditedInItsDialog()
    {
        ObjectEditor<classObjImage> e;
        auto* box = e.Find<QLineEdit>("Link");
        QCOMPARE(box->text().toStdString(), LoadText(3201));
        QTest::mouseClick(e.Find<VaButton>("BrowseLink"), Qt::LeftButton);  // cancelled
        QCOMPARE(e.object->Link.Action, 1);
        e.w.dialogs.editLink = [](classLink& link, bool) {
            link.Action = 4;
            link.Data = "https://example.org/";
            return true;
        };
        QTest::mouseClick(e.Find<VaButton>("BrowseLink"), Qt::LeftButton);
        QCOMPARE(e.object->Link.Action, 4);
        QCOMPARE(box->text().toStdString(), LoadText(3204));
    }

    // The stored size is shrunk to the object's width keeping its proportions (the height's
    // fraction cut off); a size that fits is shown as stored.
    void theMediaSizeIsShrunkToTheCell_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        for (int kind : {2, 3}) {
            const char* name = kind == 2 ? "Flash" : "video";
            // 480 x 586 / 640 = 439.5
            QTest::addRow("%s 640 x 480", name) << kind << QSize(640, 480) << QSize(586, 439);
            QTest::addRow("%s 300 x 700", name) << kind << QSize(300, 700) << QSize(300, 700);
            QTest::addRow("%s 586 x 900", name) << kind << QSize(586, 900) << QSize(586, 800);
        }
    }
    void theMediaSizeIsShrunkToTheCell()
    {
        QFETCH(int, kind);
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        const auto check = [&](auto& e) {
            QCOMPARE(e.Text("MaxWidth"), QStringLiteral("(max 586 pixel)"));
            QCOMPARE(e.template Find<NumberBox>("Width")->Value(), shown.width());
            QCOMPARE(e.template Find<NumberBox>("Height")->Value(), shown.height());
            e.Ok();
            QCOMPARE(int(e.object->Width), shown.width());
            QCOMPARE(int(e.object->Height), shown.height());
        };
        const auto setUp = [&](auto& o) {
            o.Width = static_cast<std::int16_t>(stored.width());
            o.Height = static_cast<std::int16_t>(stored.height());
        };
        if (kind == 2) {
            ObjectEditor<classObjFlash> e(setUp);
            check(e);
        } else {
            ObjectEditor<classObjVideo> e(setUp);
            check(e);
        }
    }

    // A typed value outside the range becomes its nearest end when the box is left.
    void typedSizesAreClamped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        for (int kind : {2, 3}) {
            const char* name = kind == 2 ? "Flash" : "video";
            QTest::addRow("%s width 0", name) << kind << "Width"
                                              << "0" << 1;
            QTest::addRow("%s width 5000", name) << kind << "Width"
                                                 << "5000" << OBJECT_WIDTH;
            QTest::addRow("%s width 585", name) << kind << "Width"
                                                << "585" << 585;
            QTest::addRow("%s height 0", name) << kind << "Height"
                                               << "0" << 1;
            QTest::addRow("%s height 5000", name) << kind << "Height"
                                                  << "5000" << 800;
            QTest::addRow("%s height 799", name) << kind << "Height"
                                                 << "799" << 799;
        }
    }
    void typedSizesAreClamped()
    {
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, value);
        const QByteArray name = box.toLatin1();
        const auto check = [&](auto& e, auto* object) {
            e.Type(name.constData(), typed);
            auto* field = e.template Find<NumberBox>(name.constData());
            QCOMPARE(field->Value(), value);
            QCOMPARE(field->text(), QString::number(value));
            e.Ok();
            QCOMPARE(int(box == "Width" ? object->Width : object->Height), value);
        };
        if (kind == 2) {
            ObjectEditor<classObjFlash> e;
            check(e, e.object);
        } else {
            ObjectEditor<classObjVideo> e;
            check(e, e.object);
        }
    }

    // A sound disables the height, which the object keeps as it was stored; a video enables
    // it again. The test is on the cleaned name's extension, so SONG.MP3 is a sound.
    void aSoundDisablesTheHeight()
    {
        ObjectEditor<classObjVideo> e([](classObjVideo& o) {
            o.Width = 1000;
            o.Height = 500;
        });
        auto* height = e.Find<NumberBox>("Height");
        QVERIFY(height->isEnabled());
        e.ChooseFile(e.File("SONG.MP3", "ID3"));
        QVERIFY(!height->isEnabled());
        e.Toggle("ShowControls");
        e.Ok();
        QCOMPARE(int(e.object->Height), 500);
        QCOMPARE(int(e.object->Width), OBJECT_WIDTH);
        QVERIFY(e.object->ShowControls);
        QVERIFY(e.object->Filled);

        e.w.window.Context().SetEditedObject(e.object);
        e.w.window.ShowPanel(53);
        QVERIFY(!height->isEnabled());
        e.ChooseFile(e.File("clip.webm", "movie"));
        QVERIFY(height->isEnabled());
        e.Ok();
        QCOMPARE(int(e.object->Height), 500);
    }

    // The Flash panel tells the animation's file and frame size, read from its header
    // whether it is compressed or not, and that there is no Flash preview.
    void theFlashPanelTellsTheAnimation_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("uncompressed") << false;
        QTest::newRow("compressed") << true;
    }
    void theFlashPanelTellsTheAnimation()
    {
        QFETCH(bool, compressed);
        ObjectEditor<classObjFlash> e;
        QVERIFY(!e.Find<QCheckBox>("Preview")->isEnabled());
        QVERIFY(e.Shown("FlashNote"));
        e.ChooseFile(e.File("intro.swf", FlashFile(640, 480, compressed)));
        QCOMPARE(e.object->FileName, e.Path("intro.swf"));
        QCOMPARE(e.Text("FileInformation"), QStringLiteral("intro.swf, 0 KB, 640 x 480 Pixel"));
        e.ChooseFile(e.File("other.swf", "not a Flash file"));
        QCOMPARE(e.Text("FileInformation"), QStringLiteral("other.swf, 0 KB"));
    }

    // The video preview plays only while "Preview" is ticked and stops when the panel goes.
    void theVideoPreviewFollowsItsBox()
    {
        ObjectEditor<classObjVideo> e;
        auto* preview = e.panel->findChild<VideoPreview*>();
        QVERIFY(preview);
        QVERIFY(!e.Find<QCheckBox>("Preview")->isChecked());
        e.ChooseFile(e.File("song.mp3", "x"));
        QCOMPARE(preview->Status(), QString());
        // Playing or not, the preview says what it does with a sound.
        e.Toggle("Preview");
        QVERIFY(!preview->Status().isEmpty());
        e.Toggle("Preview");
        QCOMPARE(preview->Status(), QString());
    }

    // Every control the keyboard reaches has a name for assistive technology.
    void everyControlHasAnAccessibleName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("image") << 1;
        QTest::newRow("Flash") << 2;
        QTest::newRow("video") << 3;
    }
    void everyControlHasAnAccessibleName()
    {
        QFETCH(int, kind);
        const auto check = [](auto& e) {
            int reached = 0;
            for (QWidget* widget : e.panel->template findChildren<QWidget*>()) {
                if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(e.panel) || widget->focusProxy())
                    continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(accessible);
                QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
                ++reached;
            }
            QVERIFY(reached > 0);
        };
        if (kind == 1) {
            ObjectEditor<classObjImage> e;
            check(e);
        } else if (kind == 2) {
            ObjectEditor<classObjFlash> e;
            check(e);
        } else {
            ObjectEditor<classObjVideo> e;
            check(e);
        }
    }
};

QTEST_MAIN(MediaPanelsTest)
#include "MediaPanelsTest.moc"

/*
 * Shows the wizard's common dialogs through Qt's file, colour and font dialogs and the program's
 * own number and aspect dialogs. Each file or folder dialog opens in StartFolder and, once
 * accepted, records its folder through Remember, so the next one opens where the last choice was
 * made. On cancel the font, number and aspect stay as they were, and the other methods return an
 * empty result or -1.
 */
#include "wizard/QtWizardDialogs.h"

#include "platform/QtColour.h"
#include "wizard/dialogs/AspectDialog.h"
#include "wizard/dialogs/InputBox.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>

namespace pagestead {

QStringList QtNameFilters(const std::string& filter)
{
    QStringList result;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const qsizetype open = name.indexOf(QLatin1Char('('));
        if (open >= 0)
            name = name.left(open);
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << pattern.trimmed();
            // Only patterns that change when upper-cased get a second form, so "*.*" is listed
            // once.
            if (pattern.trimmed() != pattern.trimmed().toUpper())
                patterns << pattern.trimmed().toUpper();
        }
        result << QStringLiteral("%1(%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

QString QtWizardDialogs::StartFolder() const
{
    // The remembered folder is used only while it still exists as a folder.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return QDir::homePath();
}

void QtWizardDialogs::Remember(const QString& folder)
{
    // cleanPath drops "." and ".." parts and doubled separators before storing.
    m_lastFolder = QDir::cleanPath(folder);
}

std::string QtWizardDialogs::ShowOpenDialog(QWidget* owner, const std::string& filter, const std::string& title)
{
    QFileDialog dialog(owner, QString::fromStdString(title), StartFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(QtNameFilters(filter));
    // Cancel, or acceptance with nothing selected, returns an empty string and keeps the
    // remembered folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    Remember(QFileInfo(chosen).absolutePath());
    return chosen.toStdString();
}

std::vector<std::string> QtWizardDialogs::ShowOpenFiles(QWidget* owner, const std::string& filter,
                                                        const std::string& title)
{
    QFileDialog dialog(owner, QString::fromStdString(title), StartFolder());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(QtNameFilters(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    std::vector<std::string> chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.push_back(file.toStdString());
    // The folder of the first file chosen is remembered.
    Remember(QFileInfo(dialog.selectedFiles().first()).absolutePath());
    return chosen;
}

std::string QtWizardDialogs::ShowSaveDialog(QWidget* owner, const std::string& filter, const std::string& title,
                                            const std::string& name)
{
    QFileDialog dialog(owner, QString::fromStdString(title), StartFolder());
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(QtNameFilters(filter));
    // A bare name is proposed in the start folder (selectFile alone would leave the folder
    // to the dialog's own choice).
    const QString proposed = QString::fromStdString(name);
    if (!proposed.isEmpty())
        dialog.selectFile(QFileInfo(proposed).isAbsolute() ? proposed : QDir(StartFolder()).filePath(proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    Remember(QFileInfo(chosen).absolutePath());
    return chosen.toStdString();
}

std::string QtWizardDialogs::BrowseForFolder(QWidget* owner, const std::string& title, const std::string& start)
{
    const QString given = QString::fromStdString(start);
    // The given start counts only as an absolute path to an existing folder; a relative or missing
    // one falls back to StartFolder.
    const bool startExists = !given.isEmpty() && QFileInfo(given).isAbsolute() && QFileInfo(given).isDir();
    QFileDialog dialog(owner, QString::fromStdString(title), startExists ? given : StartFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    // A chosen folder is remembered itself, not its parent.
    Remember(chosen);
    return chosen.toStdString();
}

std::int32_t QtWizardDialogs::ShowColorDialog(std::int32_t colour, QWidget* owner)
{
    // The 16 custom colours are copied from the program's table into the dialog and back after it,
    // so colours the user added are kept even when the dialog is cancelled.
    auto& table = CustomColours();
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, ToQColor(table[static_cast<std::size_t>(i)]));
    // A negative colour starts the dialog at 0xFFFFFF; -1 is returned on cancel.
    QColorDialog dialog(ToQColor(colour < 0 ? 0xFFFFFF : colour), owner);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < 16; ++i)
        table[static_cast<std::size_t>(i)] = FromQColor(QColorDialog::customColor(i));
    return chosen ? FromQColor(dialog.selectedColor()) : -1;
}

bool QtWizardDialogs::ShowFontDialog(QWidget* owner, Font& font)
{
    QFont start(QString::fromStdString(font.Name));
    // A size of zero or less starts the dialog at 8 points.
    start.setPointSizeF(font.Size > 0 ? font.Size : 8);
    start.setBold(font.Bold);
    start.setItalic(font.Italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, owner, {}, QFontDialog::ScalableFonts);
    if (!ok)
        return false;
    font.Name = chosen.family().toStdString();
    font.Size = chosen.pointSizeF();
    // Weights above 599 count as bold, so Qt's DemiBold (600) and heavier set Bold.
    font.SetBold(chosen.weight() > 599);
    font.Italic = chosen.italic();
    return true;
}

bool QtWizardDialogs::InputNumber(QWidget* owner, const std::string& caption, int& value, int maximum, int minimum)
{
    InputBox box(QString::fromStdString(caption), value, maximum, minimum, owner);
    if (box.exec() != QDialog::Accepted)
        return false;
    value = box.Value();
    return true;
}

bool QtWizardDialogs::ShowAspectDialog(QWidget* owner, classAspect& aspect)
{
    AspectDialog dialog(aspect, *this, owner);
    ConnectHelp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // aspect takes the dialog's copy only on acceptance.
    aspect = dialog.Aspect();
    return true;
}

}  // namespace pagestead

// The export dialog and the table choice of a feature file written alone,
// driven offscreen as a user drives them (check boxes clicked, browse
// buttons answered through QZYNModal, OK and Cancel pressed), with their
// settings; the self-contained feature export on fontBuilder fixtures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "modalanswers.h"
#include "otfexpdlg.h"
#include "otffeatexpdlg.h"
#include "qttesthelpers.h"
#include "qzynffotf.h"
#include "qzynffxnode.h"
#include "qzynpathselector.h"
#include "qzynsettings.h"
#include "testfonts.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfexpdlg {

using namespace velmotest;

namespace {

struct Present
{
    bool uvs, base, gdef, gpos, gsub, name;
};

// DejaVuSans: no variation sequences, no 'BASE'.
const Present dejaVu = {false, false, true, true, true, true};

QString folder()
{
    static const QString f = QString::fromStdString(tempDir());
    return f;
}

QPushButton *okButton(OTFExportDialog &d)
{
    return d.ui.m_button_box->button(QDialogButtonBox::Ok);
}

void initDialog(OTFExportDialog &d, const QString &font, const Present &p)
{
    d.init(font, p.uvs, p.base, p.gdef, p.gpos, p.gsub, p.name);
}

std::vector<bool> tableChecks(OTFExportDialog &d)
{
    std::vector<bool> out;
    for (int i = 0; i < OTFExportDialog::TableCount; ++i)
        out.push_back(d.tableBox(i)->isChecked());
    return out;
}

std::vector<bool> tableEnabled(OTFExportDialog &d)
{
    std::vector<bool> out;
    for (int i = 0; i < OTFExportDialog::TableCount; ++i)
        out.push_back(d.tableBox(i)->isEnabled());
    return out;
}

QZYNModal::Answer savePath(const QString &path)
{
    return filesAnswer(QStringList{path});
}

} // namespace

// The form as built: title, size, texts, the six formats checked, the table
// boxes unchecked, the line edits disabled.
TEST(OTFExportDialog, FormAsBuilt)
{
    isolateSettings();
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    EXPECT_EQ(d.windowTitle(), "OTF Export Dialog");
    EXPECT_EQ(d.size(), QSize(682, 398));
    const char *texts[] = {"Export ZYN++ Font File (*.be *.zb *.zq *.zz *.qq):",
                           "Export ZYN++ Font Metadata File (*.zfm):",
                           "Export ZYN++ Character Layout File (*.cha):",
                           "Export Adobe Font Metrics File (*.afm):",
                           "Export Unicode Variation Sequence File (*.uvs)",
                           "Export Feature File (*.fea):"};
    for (int i = 0; i < OTFExportDialog::FormatCount; ++i) {
        EXPECT_EQ(d.formatBox(i)->text(), texts[i]);
        EXPECT_TRUE(d.formatBox(i)->isChecked()) << i;
        EXPECT_EQ(d.browseButton(i)->text(), "Browse ...");
        QLineEdit *edit = d.findChild<QLineEdit *>(d.formatBox(i)->objectName().replace("checkbox", "edit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->isEnabled());
    }
    const char *tables[] = {"'BASE' Table", "'GDEF' Table", "'GPOS' Table", "'GSUB' Table", "'name' Table"};
    for (int i = 0; i < OTFExportDialog::TableCount; ++i) {
        EXPECT_EQ(d.tableBox(i)->text(), tables[i]);
        EXPECT_FALSE(d.tableBox(i)->isChecked());
    }
    EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->settingsKey(), "/pathsel/zyn");
    EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->filter()->settingsKey(), "/pathsel/zyn/filter");
    EXPECT_EQ(d.collector(OTFExportDialog::Uvs)->filter()->patterns(), QStringList{"*.uvs *.txt"});
}

// A font file Sample.Bold.otf in a folder with no stored settings: the six
// proposals beside it; on DejaVuSans' tables the UVS and BASE boxes are
// disabled and unchecked, the feature box checks every table the font has.
TEST(OTFExportDialog, ProposalsAndBoxesOfTheFont)
{
    isolateSettings();
    uSet.setValue("/dialog/export/uvs", true);
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    const QString font = folder() + "/Sample.Bold.otf";
    initDialog(d, font, dejaVu);
    const char *ext[] = {"zz", "zfm", "cha", "afm", "uvs", "fea"};
    for (int i = 0; i < OTFExportDialog::FormatCount; ++i)
        EXPECT_EQ(d.collector(i)->SaveGetPath(false), folder() + "/Sample." + ext[i]) << i;
    EXPECT_FALSE(d.formatBox(OTFExportDialog::Uvs)->isChecked());
    EXPECT_FALSE(d.formatBox(OTFExportDialog::Uvs)->isEnabled());
    EXPECT_FALSE(d.browseButton(OTFExportDialog::Uvs)->isEnabled());
    EXPECT_EQ(tableChecks(d), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(tableEnabled(d), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_TRUE(okButton(d)->isEnabled());
    d.show();
    EXPECT_FALSE(saveShot(d, "otfexportdialog").isEmpty());
}

// The feature and table box rules: unchecking the feature box unchecks every
// table box, checking it checks every table the font has, unchecking the
// last table box unchecks the feature box; the browse buttons follow their
// boxes.
TEST(OTFExportDialog, FeatureAndTableBoxesFollowEachOther)
{
    isolateSettings();
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    initDialog(d, folder() + "/DejaVuSans.ttf", dejaVu);
    d.show();
    QCheckBox *fea = d.formatBox(OTFExportDialog::Fea);
    clickCheckBox(fea);
    EXPECT_FALSE(fea->isChecked());
    EXPECT_EQ(tableChecks(d), (std::vector<bool>(5, false)));
    EXPECT_FALSE(d.browseButton(OTFExportDialog::Fea)->isEnabled());
    clickCheckBox(fea);
    EXPECT_EQ(tableChecks(d), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_TRUE(d.browseButton(OTFExportDialog::Fea)->isEnabled());
    for (int t : {OTFExportDialog::Gdef, OTFExportDialog::Gpos, OTFExportDialog::Gsub})
        clickCheckBox(d.tableBox(t));
    EXPECT_TRUE(fea->isChecked());
    EXPECT_EQ(tableChecks(d), (std::vector<bool>{false, false, false, false, true}));
    clickCheckBox(d.tableBox(OTFExportDialog::Name));
    EXPECT_FALSE(fea->isChecked());
    // A table box checked again checks the feature box, and keeps the
    // others as they are.
    clickCheckBox(d.tableBox(OTFExportDialog::Gpos));
    EXPECT_TRUE(fea->isChecked());
    EXPECT_EQ(tableChecks(d), (std::vector<bool>{false, false, true, false, false}));
    clickCheckBox(d.formatBox(OTFExportDialog::Zyn));
    EXPECT_FALSE(d.browseButton(OTFExportDialog::Zyn)->isEnabled());
}

// A font without the five tables: their boxes unchecked and disabled; the
// feature box alone leaves OK disabled.
TEST(OTFExportDialog, FeatureBoxAloneNeedsATable)
{
    isolateSettings();
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    initDialog(d, folder() + "/bare.ttf", Present{false, false, false, false, false, false});
    d.show();
    EXPECT_EQ(tableChecks(d), (std::vector<bool>(5, false)));
    EXPECT_EQ(tableEnabled(d), (std::vector<bool>(5, false)));
    for (int i : {OTFExportDialog::Zyn, OTFExportDialog::Zfm, OTFExportDialog::Cha, OTFExportDialog::Afm})
        clickCheckBox(d.formatBox(i));
    EXPECT_TRUE(d.formatBox(OTFExportDialog::Fea)->isChecked());
    EXPECT_FALSE(d.isAcceptable());
    EXPECT_FALSE(okButton(d)->isEnabled());
    clickCheckBox(d.formatBox(OTFExportDialog::Afm));
    EXPECT_TRUE(okButton(d)->isEnabled());
}

// An outline font file chosen as .qq is taken and written, but the stored
// extension stays: the next dialog proposes .zz again. A .be choice is
// stored with its folder.
TEST(OTFExportDialog, QqIsWrittenButNotStored)
{
    isolateSettings();
    const QString font = folder() + "/Sample.Bold.otf";
    {
        OTFExportDialog d(nullptr, Qt::WindowFlags());
        initDialog(d, font, dejaVu);
        ModalAnswers answers([&](const QZYNModal::Request &r) {
            EXPECT_EQ(r.kind, QZYNModal::Request::SaveFileName);
            return savePath(folder() + "/Other.qq");
        });
        QTest::mouseClick(d.browseButton(OTFExportDialog::Zyn), Qt::LeftButton);
        EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->SaveGetPath(false), folder() + "/Other.qq");
        for (int i = OTFExportDialog::Zfm; i < OTFExportDialog::FormatCount; ++i)
            d.formatBox(i)->setChecked(false);
        QTest::mouseClick(okButton(d), Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(uSet.contains("/extension/zyn/"));
    EXPECT_EQ(uSet.value("/directory/zyn").toString(), folder());
    {
        OTFExportDialog d(nullptr, Qt::WindowFlags());
        initDialog(d, font, dejaVu);
        EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->SaveGetPath(false), folder() + "/Sample.zz");
        ModalAnswers answers([&](const QZYNModal::Request &) { return savePath(folder() + "/Other.be"); });
        QTest::mouseClick(d.browseButton(OTFExportDialog::Zyn), Qt::LeftButton);
        QTest::mouseClick(okButton(d), Qt::LeftButton);
    }
    EXPECT_EQ(uSet.value("/extension/zyn/").toString(), "be");
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    initDialog(d, font, dejaVu);
    EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->SaveGetPath(false), folder() + "/Sample.be");
    // The boxes as left at OK: only the outline font file.
    EXPECT_FALSE(d.formatBox(OTFExportDialog::Cha)->isChecked());
    // Damaged values are left unread: a suffix of no outline font file
    // gives "zz", a folder stored as a list the font's folder.
    uSet.setValue("/extension/zyn/", "qq");
    uSet.setValue("/directory/zyn", QStringList{"/a", "/b"});
    OTFExportDialog e(nullptr, Qt::WindowFlags());
    initDialog(e, font, dejaVu);
    EXPECT_EQ(e.collector(OTFExportDialog::Zyn)->SaveGetPath(false), folder() + "/Sample.zz");
}

// A path chosen through a browse button takes the entries the user has not
// chosen yet to its folder (with their names), ticked or not; an entry once
// chosen stays where the user put it.
TEST(OTFExportDialog, EntriesFollowTheChosenFolder)
{
    isolateSettings();
    const QString sub = folder() + "/follow-sub", other = folder() + "/follow-other";
    ASSERT_TRUE(QDir().mkpath(sub));
    ASSERT_TRUE(QDir().mkpath(other));
    // An old folder stored for an entry unticked last time.
    uSet.setValue("/directory/afm", other);
    uSet.setValue("/dialog/export/afm", false);
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    initDialog(d, folder() + "/Sample.otf", dejaVu);
    EXPECT_EQ(d.collector(OTFExportDialog::Afm)->SaveGetPath(false), other + "/Sample.afm");
    auto browse = [&](int format, const QString &path) {
        ModalAnswers answers([&](const QZYNModal::Request &) { return savePath(path); });
        QTest::mouseClick(d.browseButton(format), Qt::LeftButton);
    };
    d.formatBox(OTFExportDialog::Afm)->setChecked(true);
    browse(OTFExportDialog::Zyn, sub + "/Chosen.zb");
    const char *ext[] = {"zb", "zfm", "cha", "afm", "uvs", "fea"};
    for (int i = OTFExportDialog::Zfm; i < OTFExportDialog::FormatCount; ++i)
        EXPECT_EQ(d.collector(i)->SaveGetPath(false), sub + "/Sample." + ext[i]) << i;
    EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->SaveGetPath(false), sub + "/Chosen.zb");
    browse(OTFExportDialog::Cha, other + "/Layout.cha");
    EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->SaveGetPath(false), sub + "/Chosen.zb");
    EXPECT_EQ(d.collector(OTFExportDialog::Cha)->SaveGetPath(false), other + "/Layout.cha");
    for (int i : {OTFExportDialog::Zfm, OTFExportDialog::Afm, OTFExportDialog::Fea})
        EXPECT_EQ(d.collector(i)->SaveGetPath(false), other + "/Sample." + ext[i]) << i;
    QTest::mouseClick(okButton(d), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(uSet.value("/directory/zyn").toString(), sub);
    EXPECT_EQ(uSet.value("/directory/afm").toString(), other);
    EXPECT_EQ(uSet.value("/directory/fea").toString(), other);
}

// An invalid outline font file name: the warning box, the log line and the
// path before restored (an empty one too).
TEST(OTFExportDialog, InvalidNameRestoresThePath)
{
    isolateSettings();
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    initDialog(d, folder() + "/Sample.otf", dejaVu);
    const QString bad = folder() + "/bad name.zz";
    std::vector<QZYNModal::Request> asked;
    ModalAnswers answers([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        return r.kind == QZYNModal::Request::SaveFileName ? savePath(bad) : buttonAnswer(QMessageBox::Ok);
    });
    const std::string log = captureOut([&] { QTest::mouseClick(d.browseButton(OTFExportDialog::Zyn), Qt::LeftButton); });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].kind, QZYNModal::Request::Warning);
    EXPECT_EQ(asked[1].title, "Invalid File Name");
    const QString text = QString("Invalid file name \"%1\", please keep to character set \"%2\".")
                             .arg("bad name.zz", "A-Za-z0-9_-+");
    EXPECT_EQ(asked[1].text, text);
    EXPECT_NE(log.find("[ERROR] " + text.toStdString()), std::string::npos) << log;
    EXPECT_EQ(d.collector(OTFExportDialog::Zyn)->SaveGetPath(false), folder() + "/Sample.zz");
    // From an empty path (nothing proposed): empty again.
    {
        OTFExportDialog e(nullptr, Qt::WindowFlags());
        ASSERT_EQ(e.collector(OTFExportDialog::Zyn)->SaveGetPath(false), QString());
        captureOut([&] { QTest::mouseClick(e.browseButton(OTFExportDialog::Zyn), Qt::LeftButton); });
        EXPECT_EQ(e.collector(OTFExportDialog::Zyn)->SaveGetPath(false), QString());
        EXPECT_EQ(e.ui.m_zyn_edit->text(), QString());
    }
    // A wrong extension.
    asked.clear();
    ModalAnswers ext([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        return r.kind == QZYNModal::Request::SaveFileName ? savePath(folder() + "/Good.sc")
                                                          : buttonAnswer(QMessageBox::Ok);
    });
    captureOut([&] { QTest::mouseClick(d.browseButton(OTFExportDialog::Zyn), Qt::LeftButton); });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].text.contains("please keep to extension set")) << asked[1].text.toStdString();
}

// The overwrite question names only the files that exist; Cancel keeps the
// dialog open with nothing stored, OK closes it and stores the settings.
TEST(OTFExportDialog, OverwriteQuestionAndSettingsOnOk)
{
    isolateSettings();
    const QString dir = QString::fromStdString(tempDir());
    ASSERT_TRUE(writeFile((dir + "/Sample.cha").toStdString(), "x"));
    ASSERT_TRUE(writeFile((dir + "/Sample.fea").toStdString(), "x"));
    OTFExportDialog d(nullptr, Qt::WindowFlags());
    initDialog(d, dir + "/Sample.otf", dejaVu);
    d.show();
    clickCheckBox(d.formatBox(OTFExportDialog::Afm));
    std::vector<QZYNModal::Request> asked;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    ModalAnswers answers([&](const QZYNModal::Request &r) {
        asked.push_back(r);
        return buttonAnswer(answer);
    });
    QTest::mouseClick(okButton(d), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, QZYNModal::Request::Question);
    EXPECT_EQ(asked[0].title, "confirmation");
    EXPECT_EQ(asked[0].text, "Replace existing files \"Sample.cha\", \"Sample.fea\"?");
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(uSet.contains("/dialog/export/afm"));
    EXPECT_FALSE(uSet.contains("/directory/cha"));
    // Without the feature file one name is left.
    clickCheckBox(d.formatBox(OTFExportDialog::Fea));
    QTest::mouseClick(okButton(d), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].text, "Replace existing file \"Sample.cha\"?");
    answer = QMessageBox::Ok;
    QTest::mouseClick(okButton(d), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(uSet.value("/dialog/export/afm", true).toBool(), false);
    EXPECT_EQ(uSet.value("/dialog/export/fea", true).toBool(), false);
    EXPECT_EQ(uSet.value("/dialog/export/gpos", true).toBool(), false);
    EXPECT_EQ(uSet.value("/directory/cha").toString(), dir);
    EXPECT_FALSE(uSet.contains("/directory/afm"));
    EXPECT_TRUE(uSet.contains("/dialog/export/geometry"));
}

// confirmExport run modally: Cancel logs the note and keeps the outputs;
// OK gives the checked formats' paths and nulls the unchecked tables.
TEST(OTFExportDialog, ConfirmExportModal)
{
    isolateSettings();
    const QString dir = QString::fromStdString(tempDir());
    QString out[6] = {"a", "b", "c", "d", "e", "f"};
    int marker = 0;
    SfntBaseTable *base = nullptr;
    SfntGdefTable *gdef = reinterpret_cast<SfntGdefTable *>(&marker);
    SfntLayoutTable *gpos = reinterpret_cast<SfntLayoutTable *>(&marker),
                    *gsub = reinterpret_cast<SfntLayoutTable *>(&marker);
    SfntNamingTab *name = reinterpret_cast<SfntNamingTab *>(&marker);
    auto run = [&](const std::function<void(OTFExportDialog &)> &user) {
        bool result = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<OTFExportDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            user(*d);
        });
        const std::string log = captureOut([&] {
            result = OTFExportDialog::confirmExport(dir + "/Font.ttf", out[0], out[1], out[2], out[3], out[4], out[5],
                                                    false, base, gdef, gpos, gsub, name);
        });
        return std::make_pair(result, log);
    };
    auto cancelled = run([](OTFExportDialog &d) {
        QTest::mouseClick(d.ui.m_button_box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(cancelled.first);
    EXPECT_NE(cancelled.second.find("[NOTE] Export canceled by user."), std::string::npos);
    EXPECT_EQ(out[0], "a");
    EXPECT_FALSE(uSet.contains("/dialog/export/zyn"));
    auto accepted = run([](OTFExportDialog &d) {
        clickCheckBox(d.formatBox(OTFExportDialog::Zfm));
        clickCheckBox(d.tableBox(OTFExportDialog::Gpos));
        QTest::mouseClick(d.ui.m_button_box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(accepted.first);
    EXPECT_EQ(out[0], dir + "/Font.zz");
    EXPECT_EQ(out[1], QString());
    EXPECT_EQ(out[2], dir + "/Font.cha");
    EXPECT_EQ(out[4], QString());
    EXPECT_EQ(out[5], dir + "/Font.fea");
    EXPECT_NE(gdef, nullptr);
    EXPECT_EQ(gpos, nullptr);
    EXPECT_NE(gsub, nullptr);
    EXPECT_NE(name, nullptr);
}

// ---------------------------------------------------------------- the feature file written alone

// Mask -1 on a font without the tables: five disabled, unchecked boxes and
// OK disabled; cancelled, the note and no file.
TEST(OTFFeatureExportDialog, NoTablesDisablesEverything)
{
    isolateSettings();
    QZYNffOTF f(QString::fromStdString(exportFixture("bare")), 0);
    QZYNffXNode h(&f);
    const QString out = QString::fromStdString(tempDir()) + "/bare.fea";
    {
        // The form as built (shown, it may grow to fit its texts).
        OTFFeatureExportDialog form(nullptr, Qt::WindowFlags());
        EXPECT_EQ(form.size(), QSize(464, 201));
        EXPECT_EQ(form.ui.label->text(), "Choose which of the existing tables you wish to export:");
        EXPECT_EQ(form.ui.m_checkbox_GSUB->text(), "Export 'GSUB' table.");
        EXPECT_FALSE(form.ui.m_button_box->button(QDialogButtonBox::Ok)->isEnabled());
        clickCheckBox(form.ui.m_checkbox_name);
        EXPECT_TRUE(form.ui.m_button_box->button(QDialogButtonBox::Ok)->isEnabled());
    }
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<OTFFeatureExportDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Feature Export Dialog");
        for (QCheckBox *b : d->findChildren<QCheckBox *>()) {
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
        EXPECT_FALSE(d->ui.m_button_box->button(QDialogButtonBox::Ok)->isEnabled());
        saveShot(*d, "otffeatureexportdialog");
        QTest::mouseClick(d->ui.m_button_box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QString error;
    const std::string log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, out, -1); });
    EXPECT_EQ(log.find("Failure"), std::string::npos) << log;
    EXPECT_TRUE(error.isEmpty());
    EXPECT_NE(log.find("[NOTE] Export feature file canceled by user."), std::string::npos) << log;
    EXPECT_FALSE(QFile::exists(out));
}

// Mask -1 on the layout fixture: the tables it has checked; GPOS unchecked
// by the user leaves it out of the file.
TEST(OTFFeatureExportDialog, ChosenTablesAreWritten)
{
    isolateSettings();
    QZYNffOTF f(QString::fromStdString(exportFixture("layout")), 0);
    QZYNffXNode h(&f);
    const QString out = QString::fromStdString(tempDir()) + "/chosen.fea";
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<OTFFeatureExportDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->ui.m_checkbox_BASE->isEnabled());
        EXPECT_TRUE(d->ui.m_checkbox_GPOS->isChecked());
        EXPECT_TRUE(d->ui.m_checkbox_GSUB->isChecked());
        EXPECT_TRUE(d->ui.m_checkbox_name->isChecked());
        clickCheckBox(d->ui.m_checkbox_GPOS);
        clickCheckBox(d->ui.m_checkbox_name);
        QTest::mouseClick(d->ui.m_button_box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QString error;
    const std::string log = captureOut([&] { error = ZEROzez::ExportFeatures(h, 0, out, -1); });
    EXPECT_EQ(log.find("Failure"), std::string::npos) << log;
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const std::string text = readFile(out.toStdString());
    EXPECT_NE(text.find("GSUB_LOOKUP_"), std::string::npos);
    EXPECT_EQ(text.find("GPOS_LOOKUP_"), std::string::npos);
    EXPECT_EQ(text.find("table name"), std::string::npos);
}

// The texts of the dialogs, the export command and its exporters in the
// German and Japanese translation files, in their contexts.
TEST(OTFExportDialog, TextsAreTranslated)
{
    QTranslator de, jp;
    ASSERT_TRUE(de.load(":/velmo_de"));
    ASSERT_TRUE(jp.load(":/velmo_jp"));
    EXPECT_EQ(de.translate("OTFExportDialog", "OTF Export Dialog"), "OTF-Exportdialog");
    EXPECT_EQ(de.translate("OTFFeatureExportDialog", "Export 'GSUB' table."), "'GSUB'-Tabelle exportieren.");
    EXPECT_EQ(de.translate("ZEROzez", "[NOTE] Export feature file \"%1\"."), "[NOTE] Feature-Datei \"%1\" wird exportiert.");
    EXPECT_EQ(de.translate("QObject", "missing font interface"), "Schriftschnittstelle fehlt");
    EXPECT_EQ(jp.translate("ZEROzez", "[ERROR] Export CHA failure : %1."), QString::fromUtf8("[ERROR] CHA のエクスポートに失敗しました: %1。"));
    EXPECT_FALSE(jp.translate("OTFExportDialog", "Invalid File Name").isEmpty());
}

} // namespace test_otfexpdlg
} // namespace

// The glyph display page and its mediator, driven as a user would: check
// boxes clicked, colour buttons answered through the modal handler, the
// profile switch toggled.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "qttesthelpers.h"
#include "qzyncharsettingssetup.h"
#include "qzynmodal.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_charsetup {

namespace {

// Answers colour dialogs with a given colour (invalid = Cancel) and counts them.
struct ColourAnswer
{
    // A default QColor is invalid, so until a test assigns a colour each dialog counts as
    // cancelled.
    QColor answer;
    int asked = 0;
    // The colour the last dialog was opened with, that is, what the page held for the button at
    // that moment.
    QColor shown;
    QZYNModal::Handler old;
    ColourAnswer()
    {
        // The handler captures this, so the object must stay alive and in place while it is
        // installed. The previous handler is kept for the destructor to put back.
        old = QZYNModal::setHandler([this](const QZYNModal::Request &r) {
            QZYNModal::Answer a;
            // Requests of another kind get a default answer and are not counted, so asked stands
            // for colour dialogs alone.
            if (r.kind == QZYNModal::Request::Color) {
                ++asked;
                shown = r.color;
                a.color = answer;
            }
            return a;
        });
    }
    ~ColourAnswer() { QZYNModal::setHandler(old); }
};

// QTest::mouseClick without a position hits the centre of a widget. In a wide check box that point
// can lie outside the part that reacts, so check boxes go through a helper of their own.
void click(QWidget *w)
{
    if (auto *box = qobject_cast<QCheckBox *>(w))
        velmotest::clickCheckBox(box);
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

class CharSetupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmotest::isolateSettings();
        page.show();
        // The mediator skips hidden widgets and the tests click with the mouse, so the page has to
        // be on screen first. A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    QZYNCharSettingsSetup page;
};

TEST_F(CharSetupTest, FormTexts)
{
    EXPECT_EQ(page.windowTitle(), "Form");
    EXPECT_EQ(page.m_showflags_groupbox->title(), "Display Options");
    EXPECT_EQ(page.m_colors_groupbox->title(), "Colors");
    EXPECT_EQ(page.m_image_checkbox->toolTip(), "Show glyph image.");
    EXPECT_EQ(page.m_winadsc_checkbox->toolTip(), "Show windows ascender and descender lines.");
    EXPECT_EQ(page.m_secondary_checkbox->text(), "2nd Options");
    EXPECT_EQ(page.m_adsc_color_button->accessibleName(), "Choose color for ascender and descender line.");
    EXPECT_EQ(page.m_soft_anchor_point_color_button->whatsThis(), "Choose color for smooth anchor point marks.");
    EXPECT_TRUE(page.m_stemC_color_button->text().isEmpty());
    EXPECT_TRUE(page.m_trgimage_color_button->isHidden());
    EXPECT_TRUE(page.m_trgoutline_color_label->isHidden());
    EXPECT_TRUE(page.m_image_color_button->isFlat());
    EXPECT_EQ(page.mediator().propertyCheckbox(31, true), page.m_secondary_checkbox);
    EXPECT_EQ(page.mediator().colorLabel(25, false), page.m_stemHV_color_label);
    // An id without a bound button and an id beyond the table, 32 below, both give null, so a
    // caller has to check the pointer.
    EXPECT_EQ(page.mediator().colorButton(30, false), nullptr);
    EXPECT_EQ(page.mediator().propertyCheckbox(32, false), nullptr);
}

TEST_F(CharSetupTest, ImageBoxDrivesThreeBits)
{
    QZYNCharSettings s(1);
    page.setUiSettings(s);
    EXPECT_TRUE(page.m_image_checkbox->isChecked());
    click(page.m_image_checkbox);
    EXPECT_FALSE(page.m_image_checkbox->isChecked());
    // Role 1 starts with 0x60001 and 0x800000 all set. The three cleared bits therefore come from
    // the unchecked box, while 0x800000 has to survive the reading.
    QZYNCharSettings r(1);
    page.getUiSettings(r);
    EXPECT_EQ(r.showflags() & 0x60001, 0);
    EXPECT_NE(r.showflags() & 0x800000, 0);
    click(page.m_image_checkbox);
    page.getUiSettings(r);
    EXPECT_EQ(r.showflags() & 0x60001, 0x60001);
}

TEST_F(CharSetupTest, AnyAscenderBitChecksTheBoxAndReadsBackBoth)
{
    QZYNCharSettings s(0);
    // Only one of the two bits behind the box is set. Any of them checks it, and a checked box
    // writes both, so 0x200 goes in and 0x300 comes out: the pair is not kept bit for bit.
    s.setShowflags(0x200);
    page.setUiSettings(s);
    EXPECT_TRUE(page.m_adsc_checkbox->isChecked());
    EXPECT_FALSE(page.m_typoadsc_checkbox->isChecked());
    QZYNCharSettings r(0);
    page.getUiSettings(r);
    EXPECT_EQ(r.showflags() & 0x300, 0x300);
    EXPECT_EQ(r.showflags() & 0xC00, 0);
}

TEST_F(CharSetupTest, HiddenWidgetsAreNeitherReadNorWritten)
{
    QZYNCharSettingsMediator &m = page.mediator();
    page.m_hinting_checkbox->hide();
    // Set to true so that the false expected below has to come from property() itself.
    bool ok = true;
    m.property(23, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(m.changeProperty(23, true));
    QZYNCharSettings r(0);
    // Property 23 stands for flag 0x400000. The record is read once with the bit set and once with
    // it clear; as both states survive, the hidden box leaves the bit alone rather than writing a
    // fixed value.
    r.setShowflags(0x400000);
    m.getUiSettings(r);
    EXPECT_NE(r.showflags() & 0x400000, 0);
    r.setShowflags(0);
    m.getUiSettings(r);
    EXPECT_EQ(r.showflags() & 0x400000, 0);
    page.m_hinting_checkbox->show();
    m.property(23, &ok);
    EXPECT_TRUE(ok);
}

TEST_F(CharSetupTest, ColourAnsweredAndCancelled)
{
    QZYNCharProfiles p(1);
    page.setUiSettings(p);
    QSignalSpy spy(&page.mediator(), SIGNAL(colorChanged(int)));
    ColourAnswer dialog;
    dialog.answer = QColor(10, 20, 30, 40);
    click(page.m_contour_color_button);
    EXPECT_EQ(dialog.asked, 1);
    // The dialog opens on the present colour of the button, here the foreground default for the
    // outline.
    EXPECT_EQ(dialog.shown, QZYNCharSettings(1).color(QZYNCharSettings::ColOutline));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(page.profiles().currentSettings().color(2), QColor(10, 20, 30, 40));
    // The same colour again changes nothing; Cancel neither.
    click(page.m_contour_color_button);
    dialog.answer = QColor();
    click(page.m_contour_color_button);
    // The dialog was asked three times but the signal came once: an equal colour and an invalid
    // one both end before colorChanged is emitted.
    EXPECT_EQ(dialog.asked, 3);
    EXPECT_EQ(spy.count(), 1);
    // Follows the colour the rest of its way: from the page into a profile list and from there
    // into the store.
    QZYNCharProfiles out(1);
    page.getUiSettings(out);
    out.settingsIO("/tool/gedt/frg", QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/tool/gedt/frg/char/col/outline").value<QColor>(), QColor(10, 20, 30, 40));
}

TEST_F(CharSetupTest, UnboundSenderIsIgnored)
{
    QZYNCharSettingsMediator m;
    QSignalSpy spy(&m, SIGNAL(propertyChanged(int)));
    QAction bound("bound", nullptr), loose("loose", nullptr);
    bound.setCheckable(true);
    loose.setCheckable(true);
    m.mediate(3, &bound);
    // loose reaches the slot by a connection made by hand but was never bound with mediate(), so
    // the mediator finds no property for this sender and emits nothing.
    QObject::connect(&loose, SIGNAL(triggered()), &m, SLOT(tellProperty()));
    loose.trigger();
    EXPECT_EQ(spy.count(), 0);
    bound.trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    // Outside the handling of a signal there is no current property, and the id reads -1.
    // Listeners take it from the signal's argument.
    EXPECT_EQ(m.propertyId(), -1);
    // An action wins over a check box of the same property.
    QWidget holder;
    QCheckBox box(&holder);
    m.mediate(3, &box);
    // The two widgets get opposite states, so the value of property 3 tells which of them was
    // asked: false is the action, true the check box.
    bound.setChecked(false);
    box.setChecked(true);
    EXPECT_FALSE(m.property(3));
    m.unmediateAction(3);
    EXPECT_TRUE(m.property(3));
    // A released check box no longer reaches the mediator.
    m.mediate(3, static_cast<QCheckBox *>(nullptr));
    EXPECT_EQ(m.propertyCheckbox(3, false), nullptr);
}

TEST_F(CharSetupTest, SecondOptionsSwitchProfiles)
{
    QZYNCharProfiles p(1);
    page.setUiSettings(p);
    EXPECT_FALSE(page.m_secondary_checkbox->isChecked());
    // Edit the first profile: points off.
    click(page.m_points_checkbox);
    EXPECT_FALSE(page.m_points_checkbox->isChecked());
    // Switch to the second profile: it still has points on.
    click(page.m_secondary_checkbox);
    EXPECT_EQ(page.profiles().current(), 1);
    EXPECT_TRUE(page.m_points_checkbox->isChecked());
    click(page.m_winding_checkbox);
    EXPECT_TRUE(page.m_winding_checkbox->isChecked());
    // Back to the first, as last edited.
    click(page.m_secondary_checkbox);
    EXPECT_EQ(page.profiles().current(), 0);
    EXPECT_FALSE(page.m_points_checkbox->isChecked());
    EXPECT_FALSE(page.m_winding_checkbox->isChecked());
    // The switch stores the widgets into the profile being left before it shows the other. Each
    // edit thus stays where it was made: 0x4 is cleared in the first profile only, and 0x8000000
    // is set in the second.
    QZYNCharProfiles out(1);
    page.getUiSettings(out);
    EXPECT_EQ(out.current(), 0);
    EXPECT_EQ(out.settings(0).showflags() & 0x4, 0);
    EXPECT_NE(out.settings(1).showflags() & 0x4, 0);
    EXPECT_NE(out.settings(1).showflags() & 0x8000000, 0);
    velmotest::saveShot(page, "preferences_foreground_character");
}

TEST_F(CharSetupTest, BackgroundConfiguration)
{
    page.configure(1);
    EXPECT_TRUE(page.m_secondary_checkbox->isHidden());
    EXPECT_TRUE(page.m_numberscnt_checkbox->isHidden());
    EXPECT_TRUE(page.m_grid_color_button->isHidden());
    EXPECT_TRUE(page.m_selection_color_label->isHidden());
    EXPECT_FALSE(page.m_outline_checkbox->isHidden());
    QZYNCharSettings b(2);
    // b carries bits that must not come through in this arrangement. r starts from role 2, whose
    // flags 0xA600A3 lack 0x20000000 and whose guide flags are 0, so finding them still absent
    // shows that hidden boxes were not read.
    b.setShowflags(b.showflags() | 0x20000000);
    b.setGuideflags(0x1FFF);
    page.setUiSettings(b);
    QZYNCharSettings r(2);
    page.getUiSettings(r);
    EXPECT_NE(r.showflags() & 0x800000, 0);
    EXPECT_EQ(r.showflags() & 0x20000000, 0);
    EXPECT_EQ(r.guideflags(), 0);
    // With the switch hidden the first profile is always chosen.
    QZYNCharProfiles p(1);
    // Profile 1 is chosen beforehand, so the 0 below is set by the reading and is not just the
    // starting index.
    p.setCurrent(1);
    QZYNCharSettingsMediator &m = page.mediator();
    m.getUiSettings(p);
    EXPECT_EQ(p.current(), 0);
    velmotest::saveShot(page, "preferences_background_character");
    page.configure(0);
    EXPECT_FALSE(page.m_secondary_checkbox->isHidden());
}

} // namespace test_charsetup
} // namespace

/*
 * Checks that the texts of each page fit their labels and buttons in English and in each built-in
 * language. EveryText installs a language, starts the program, shows one page in it and then
 * measures its controls. Labels may shrink their font in translation, but English has to keep the
 * page's own size. The last test leaves the pages aside and tries the shrinking rule on a single
 * label in a window of its own.
 */
#include "app/Language.h"
#include "support/ProgramFixture.h"
#include "support/TextFit.h"
#include "ui/QtValues.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace vz::test {
namespace {

struct PageInLanguage {
    FormView page;
    QString language;
};

// Builds the product of languages and pages: 3 languages and 12 page views would give 36 cases.
// English is put in front after the sort, so it comes first whatever the other codes are.
std::vector<PageInLanguage> everyPageInEveryLanguage()
{
    QStringList languages = builtInLanguages();
    languages.sort();
    languages.prepend(QStringLiteral("en"));
    std::vector<PageInLanguage> cases;
    for (const QString& language : languages)
        for (const FormView& page : everyFormView())
            cases.push_back({page, language});
    return cases;
}

class EveryText : public ProgramFixture, public ::testing::WithParamInterface<PageInLanguage> {
protected:
    void SetUp() override
    {
        // The translations go in before the program starts, and the answer selector is set before
        // Show, so the page comes up in the right language and view.
        language = std::make_unique<Translations>(GetParam().language);
        language->install();
        ProgramFixture::SetUp();
        registry->answerSelector = GetParam().page.answer;
        registry->Show(GetParam().page.form);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the program goes first, while its translations are still
        // installed.
        ProgramFixture::TearDown();
        language.reset();
    }

    FormWindow& window() const { return *registry->form(GetParam().page.form).window(); }

    std::unique_ptr<Translations> language;
};

TEST_P(EveryText, FitsItsLabelWordWrappedInTheLabelsOwnFontOrASmallerOneThatReadsComfortably)
{
    for (Control* control : window().controls()) {
        auto* label = dynamic_cast<LabelControl*>(control);
        if (!label || label->text().isEmpty())
            continue;
        const std::string name = label->objectName().toStdString();
        const QRect inside = label->contentsRect();
        const QSize needed = roomTaken(*label);
        EXPECT_LE(needed.height(), inside.height()) << name;
        EXPECT_LE(needed.width(), inside.width()) << name;
        // A label without a font of its own takes the one of its page's window.
        const Font& own = control->row().look.font ? *control->row().look.font : window().formTemplate().window.font;
        const int ownPixels = qFont(own).pixelSize();
        if (GetParam().language == QStringLiteral("en"))
            EXPECT_EQ(label->font().pixelSize(), ownPixels) << name << ": English is shown at the page's font";
        else
            EXPECT_GE(label->font().pixelSize(), std::min(ownPixels, LabelControl::smallestPixels)) << name;
    }
}

TEST_P(EveryText, FitsItsButtonOnOneLineClearOfTheEdges)
{
    for (Control* control : window().controls())
        if (auto* button = dynamic_cast<ButtonControl*>(control)) {
            EXPECT_TRUE(fits(*button)) << button->objectName().toStdString() << ": " << button->text().toStdString()
                                       << " takes " << roomTaken(*button).width() << " of " << button->width();
        }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryText, ::testing::ValuesIn(everyPageInEveryLanguage()),
                         [](const ::testing::TestParamInfo<PageInLanguage>& info) {
                             // The language is part of the name because each page occurs once per
                             // language, and test names have to be unique.
                             return (info.param.page.name + "_" + info.param.language).toStdString();
                         });

// The rule for a text too long for its label's font, on a label of one line at 12 points.
TEST(LongText, IsShownSmallerDownToEightPointsAndBackAtItsOwnFontWhenItFitsAgain)
{
    const FormTemplate form{
        .name = "fit",
        .window = {.size = {6000, 3000}},
        .controls = {{.name = "Label1", .kind = ControlKind::Label, .place = {0, 0}, .size = {3000, 330},
                      .look = {.font = sansBold(12)}}},
    };
    // The window gets stand-alone callbacks: empty pictures and icons, and an event handler that
    // handles nothing, so no registry or form is needed.
    FormWindow window(form, [](const QString&) { return Picture(); }, [](const QString&) { return QIcon(); },
                      [](const QString&, const QString&, const EventArgs&) { return false; });
    auto& label = dynamic_cast<LabelControl&>(window.control("Label1")->widget());

    // A point is 1/72 inch, so 12 * 96 / 72 = 16.
    const int ownPixels = 16;  // 12 pt at 96 dpi
    label.showText(QStringLiteral("Short."));
    EXPECT_EQ(label.font().pixelSize(), ownPixels);

    const QString tooLongAt12 = QStringLiteral("A title that is a little too long for it.");
    label.showText(tooLongAt12);
    EXPECT_LT(label.font().pixelSize(), ownPixels);
    EXPECT_GE(label.font().pixelSize(), LabelControl::smallestPixels);
    EXPECT_TRUE(fits(label));
    // One pixel more must no longer fit; otherwise the label would have shrunk further than it had
    // to.
    QFont aPixelLarger = label.font();
    aPixelLarger.setPixelSize(label.font().pixelSize() + 1);
    label.setFont(aPixelLarger);
    EXPECT_FALSE(fits(label)) << "the largest size that fits";

    label.showText(tooLongAt12.repeated(6));
    EXPECT_EQ(label.font().pixelSize(), LabelControl::smallestPixels) << "never smaller, cut off instead";

    // Coming straight from the smallest size, this shows that each text is fitted from the label's
    // own font, not from the size the last text left behind.
    label.showText(QStringLiteral("Short."));
    EXPECT_EQ(label.font().pixelSize(), ownPixels);
}

}  // namespace
}  // namespace vz::test

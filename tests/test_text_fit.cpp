#include "support/ProgramFixture.h"

#include <QFontMetrics>
#include <QLabel>

#include <climits>

namespace vz::test {
namespace {

// A form as it is shown; score2 once for each answer it can show.
struct Page {
    FormId form;
    std::int16_t selector;
    const char* name;
};

constexpr Page everyPage[] = {
    {FormId::Form1, 0, "Form1"},
    {FormId::score, 0, "score"},
    {FormId::love1, 0, "love1"},
    {FormId::love3, 0, "love3"},
    {FormId::love4, 0, "love4"},
    {FormId::About_Midi, 0, "About_Midi"},
    {FormId::love5, 0, "love5"},
    {FormId::frm_AboutBox, 0, "frm_AboutBox"},
    {FormId::score2, 1, "score2_riverCrossing"},
    {FormId::score2, 2, "score2_explorerAndBarrels"},
    {FormId::Love6, 0, "Love6"},
    {FormId::Score3, 0, "Score3"},
};

class EveryText : public ProgramFixture, public ::testing::WithParamInterface<Page> {};

TEST_P(EveryText, FitsItsLabelWordWrappedInTheLabelsOwnFont)
{
    registry->answerSelector = GetParam().selector;
    registry->Show(GetParam().form);
    const FormWindow* window = registry->form(GetParam().form).window();
    ASSERT_NE(window, nullptr);
    for (Control* control : window->controls()) {
        auto* label = dynamic_cast<LabelControl*>(control);
        if (!label || label->text().isEmpty())
            continue;
        const QRect inside = label->contentsRect();
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, inside.width(), INT_MAX),
                                               Qt::TextWordWrap | label->alignment(), label->text());
        EXPECT_LE(needed.height(), inside.height()) << label->objectName().toStdString();
        EXPECT_LE(needed.width(), inside.width()) << label->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, EveryText, ::testing::ValuesIn(everyPage),
                         [](const ::testing::TestParamInfo<Page>& info) { return info.param.name; });

}  // namespace
}  // namespace vz::test

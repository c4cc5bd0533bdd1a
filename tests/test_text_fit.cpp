#include "support/ProgramFixture.h"

#include <QFontMetrics>
#include <QLabel>

#include <climits>

namespace vz::test {
namespace {

class EveryText : public ProgramFixture, public ::testing::WithParamInterface<FormView> {};

TEST_P(EveryText, FitsItsLabelWordWrappedInTheLabelsOwnFont)
{
    registry->answerSelector = GetParam().answer;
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

INSTANTIATE_TEST_SUITE_P(AllForms, EveryText, ::testing::ValuesIn(everyFormView()),
                         [](const ::testing::TestParamInfo<FormView>& info) { return info.param.name.toStdString(); });

}  // namespace
}  // namespace vz::test

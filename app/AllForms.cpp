#include "app/AllForms.h"

#include "forms/Form1.h"

namespace vz {

namespace {

// A page still to be written: a plain window under the form's name.
class PendingForm : public Form {
public:
    PendingForm(FormRegistry& registry, FormId id, const char* name) : Form(registry, id)
    {
        form_.name = QString::fromLatin1(name);
        form_.window.caption = form_.name;
        form_.window.size = {6000, 4000};
    }
    const FormTemplate& formTemplate() const override { return form_; }
    HandlerTable handlers() override { return {}; }

private:
    FormTemplate form_;
};

template <class F>
FormRegistry::Factory make()
{
    return [](FormRegistry& registry) { return std::make_unique<F>(registry); };
}

FormRegistry::Factory pending(FormId id, const char* name)
{
    return [id, name](FormRegistry& registry) { return std::make_unique<PendingForm>(registry, id, name); };
}

}  // namespace

FormRegistry::Factories allForms()
{
    return {
        make<Form1>(),
        pending(FormId::score, "score"),
        pending(FormId::love1, "love1"),
        pending(FormId::love3, "love3"),
        pending(FormId::love4, "love4"),
        pending(FormId::About_Midi, "About_Midi"),
        pending(FormId::love5, "love5"),
        pending(FormId::frm_AboutBox, "frm_AboutBox"),
        pending(FormId::score2, "score2"),
        pending(FormId::Love6, "Love6"),
        pending(FormId::Score3, "Score3"),
    };
}

}  // namespace vz

#include "forms/Pages.h"

#include "forms/About_Midi.h"
#include "forms/Form1.h"
#include "forms/Love6.h"
#include "forms/Score3.h"
#include "forms/frm_AboutBox.h"
#include "forms/love1.h"
#include "forms/love3.h"
#include "forms/love4.h"
#include "forms/love5.h"
#include "forms/score.h"
#include "forms/score2.h"

namespace vz {

namespace {

struct Entry {
    FormId id;
    const char* name;
    std::unique_ptr<Form> (*make)(FormRegistry&);
    const FormTemplate& (*layout)();
};

template <class F>
std::unique_ptr<Form> make(FormRegistry& registry)
{
    return std::make_unique<F>(registry);
}

// Made from the list itself, in slot order: each form's class is named as the form is, so a form
// without its class, its header here or its template does not compile.
#define VZ_FORM_ENTRY(form) Entry{FormId::form, #form, &make<form>, &form::layout},
constexpr Entry entries[]{VZ_EVERY_FORM(VZ_FORM_ENTRY)};
#undef VZ_FORM_ENTRY

const Entry& entryOf(FormId form) { return entries[static_cast<std::size_t>(form)]; }

}  // namespace

QString nameOf(FormId form) { return QString::fromLatin1(entryOf(form).name); }

const FormTemplate& templateOf(FormId form) { return entryOf(form).layout(); }

FormFactories formFactories()
{
    FormFactories factories;
    for (const Entry& entry : entries)
        factories[static_cast<std::size_t>(entry.id)] = entry.make;
    return factories;
}

std::vector<FormView> everyFormView()
{
    std::vector<FormView> views;
    for (FormId form : everyForm) {
        if (form == FormId::score2) {
            views.push_back({form, AnswerSelector::RiverCrossing, QStringLiteral("score2_river")});
            views.push_back({form, AnswerSelector::TwoRiddles, QStringLiteral("score2_riddles")});
        } else {
            views.push_back({form, AnswerSelector::None, nameOf(form)});
        }
    }
    return views;
}

}  // namespace vz

#pragma once

// The forms of the program: the one list from which their ids, their names, the registry's slots
// and every walk over the pages are made. Its order is the registry's; the first is the start-up
// form. A new page is a line here, an #include in Pages.cpp and its own unit in forms/.

#include "forms/AnswerSelector.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// FORM(name) for each form, in slot order.
#define VZ_EVERY_FORM(FORM) \
    FORM(Form1)             \
    FORM(score)             \
    FORM(love1)             \
    FORM(love3)             \
    FORM(love4)             \
    FORM(About_Midi)        \
    FORM(love5)             \
    FORM(frm_AboutBox)      \
    FORM(score2)            \
    FORM(Love6)             \
    FORM(Score3)

namespace vz {

class Form;
class FormRegistry;
struct FormTemplate;

#define VZ_FORM_ID(form) form,
enum class FormId { VZ_EVERY_FORM(VZ_FORM_ID) };
inline constexpr std::array everyForm{VZ_EVERY_FORM(FormId::VZ_FORM_ID)};
#undef VZ_FORM_ID
inline constexpr int formCount = static_cast<int>(everyForm.size());

// The form's name, as its class and its template are called: "love1".
QString nameOf(FormId form);
// The template every window of the form is built from.
const FormTemplate& templateOf(FormId form);

// How the registry makes each form's one instance, by slot.
using FormFactory = std::function<std::unique_ptr<Form>(FormRegistry&)>;
using FormFactories = std::array<FormFactory, formCount>;
FormFactories formFactories();

// A form as it is shown: the shared answer page once for each answer it shows. Its name tells it
// apart ("score2_river"), fit for a file or a test's name.
struct FormView {
    FormId form;
    AnswerSelector answer;
    QString name;
};
std::vector<FormView> everyFormView();

}  // namespace vz

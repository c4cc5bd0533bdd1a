/*
 * Lists the factories from which a FormRegistry makes its forms. Each takes the registry and
 * returns a new form constructed with it, so calling allForms constructs none. An entry inserted
 * in the middle shifts the slots of those after it.
 */
#include "app/AllForms.h"

#include "forms/Form1.h"
#include "forms/score.h"
#include "forms/love1.h"
#include "forms/love3.h"
#include "forms/love4.h"
#include "forms/About_Midi.h"
#include "forms/love5.h"
#include "forms/frm_AboutBox.h"
#include "forms/score2.h"
#include "forms/Love6.h"
#include "forms/Score3.h"

namespace vz {

namespace {

template <class F>
FormRegistry::Factory make()
{
    return [](FormRegistry& registry) { return std::make_unique<F>(registry); };
}

}  // namespace

FormRegistry::Factories allForms()
{
    return {
        make<Form1>(),
        make<score>(),
        make<love1>(),
        make<love3>(),
        make<love4>(),
        make<About_Midi>(),
        make<love5>(),
        make<frm_AboutBox>(),
        make<score2>(),
        make<Love6>(),
        make<Score3>(),
    };
}

}  // namespace vz

#pragma once

// The five control kinds, each realised by the Qt widget made for it: labels, picture boxes and
// images are QLabels, buttons are QPushButtons, and a line is a thin QFrame. Controls report
// user actions to their ControlHost (the window), which turns them into the form's events.

#include "ui/ButtonControl.h"
#include "ui/Control.h"
#include "ui/ImageControl.h"
#include "ui/LabelControl.h"
#include "ui/LineControl.h"
#include "ui/PictureBoxControl.h"
#include "ui/PictureHolder.h"
#include "ui/Painting.h"
#include "ui/QtValues.h"

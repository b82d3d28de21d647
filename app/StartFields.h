#pragma once
// Start values from the command line, put into the window's fields before it
// is first shown.
#include "app/CommandLine.h"

class TForm1;

// As if typed before the first picture: the texts and the mode go in, and
// the first paint's single frame draws them. Typing raises a single frame
// per change, which before the window's activation would leave a stop
// request behind; so the fields are filled quietly, with their handlers held.
void PresetStartFields(TForm1& form, const cli::FieldTexts& fields);

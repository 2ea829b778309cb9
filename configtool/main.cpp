/*
 * Provides the program's entry point, which creates and runs a mainApp.
 */
#include "mainApp.h"

wxIMPLEMENT_APP(mainApp);

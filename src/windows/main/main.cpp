// The program's entry: the application object's factory and main.
#include "windows/main/app.h"

wxIMPLEMENT_APP_NO_MAIN(t_Vell_app_WX);

int main(int argc, char** argv) { return run_application(argc, argv); }

#include "app/view/Wire_Models.h"

#include "app/App.h"
#include "midi/MapModule.h"
#include "model/New_Fun_Module.h"
#include "models/DesktopParamTable.h"

void Wire_Models()
{
    New_Fun_Module::SetParametersDK = DesktopParamTable::SetParametersDK;
    App::Instance().Services.ZidPamDK = MapModule::ZidPamDK;
}

/*
 * Defines the virtual destructor out of line, giving the class's vtable one home.
 */
#include "scripting/pluginlauncherhostinterface.h"

PluginLauncherHostInterface::~PluginLauncherHostInterface() = default;

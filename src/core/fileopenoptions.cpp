/*
 * Gives Qt's metatype system the name under which FileOpenOptions is found.
 */
#include "core/fileopenoptions.h"

void FileOpenOptions::registerMetaType()
{
    qRegisterMetaType<FileOpenOptions>("FileOpenOptions");
}

/*
 * Registers NonTableFile with Qt's meta-type system under its own name.
 */
#include "io/nontablefile.h"

void NonTableFile::registerMetaType()
{
    qRegisterMetaType<NonTableFile>("NonTableFile");
}

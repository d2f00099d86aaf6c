/*
 * Initialises two Qt resource collections, outside any namespace as Q_INIT_RESOURCE requires.
 */
#include "texteditor/texteditorresources.h"

#include <QtGlobal>

void ensureTextEditorResources()
{
    Q_INIT_RESOURCE(texteditor_themes);
    Q_INIT_RESOURCE(texteditor_languages);
}

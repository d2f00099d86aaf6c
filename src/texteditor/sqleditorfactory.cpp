/*
 * Keeps one factory for the process in a function-local static, replaced by the setter and handed
 * out by reference.
 */
#include "texteditor/sqleditorfactory.h"

namespace {

SqlEditorFactory &registeredFactory()
{
    static SqlEditorFactory factory;
    return factory;
}

} // namespace

void setSqlEditorFactory(SqlEditorFactory factory)
{
    registeredFactory() = std::move(factory);
}

const SqlEditorFactory &sqlEditorFactory()
{
    return registeredFactory();
}

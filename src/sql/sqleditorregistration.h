#pragma once

// Lets the text-editor panel make the SQL query and filter editors; a window calls it before
// it makes its panel. Calling it again changes nothing.
void registerSqlEditors();

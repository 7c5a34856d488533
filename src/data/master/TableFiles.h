// Reads master tables from their YAML files, as content/README.md describes them.
#pragma once

#include <string>

#include "data/master/Rows.h"
#include "data/master/Table.h"

class ScriptableDataBase;

// These throw ContentError, which names the file and line.
void ReadTables(ScriptableDataBase& db);
Table<TextDataFormat> ReadTextTable(const std::string& file);
Table<TextReplaceDataFormat> ReadTextReplaceTable(const std::string& file);

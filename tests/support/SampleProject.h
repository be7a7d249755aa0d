#pragma once

#include "document/classSite.h"

namespace pagestead::test {

// A project in which every record kind appears and every stored field differs from its
// default, so that a field forgotten by a writer or a reader shows in a round trip.
// Texts hold accented characters that Windows-1252 stores.
classSite MakeSampleSite();

// A project of the given number of pages, each with objectsPerPage objects of every kind
// in turn, with texts of a realistic length: the load and save workload of benchmarks.
classSite MakeLargeSite(int pages, int objectsPerPage);

// Every object kind with non-default fields and the given key.
std::unique_ptr<PageObject> MakeSampleObject(std::int32_t kind, const std::string& key);

}  // namespace pagestead::test

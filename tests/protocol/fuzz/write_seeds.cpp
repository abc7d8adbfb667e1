// Writes the fuzzer's seed corpus, built from the message layouts, into a folder.

#include "SysexFuzz.h"
#include "support/SeedCorpus.h"

int main(int argc, char **argv) { return writeSeedCorpus(argc, argv, SysexFuzz::seedCorpus()); }

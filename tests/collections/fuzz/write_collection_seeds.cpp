// Writes the seed corpus of collection_files_fuzz: valid collection files from our own writer.
#include "../CollectionChecks.h"
#include "support/SeedCorpus.h"

int main(int argc, char **argv) { return writeSeedCorpus(argc, argv, collectionChecks::seeds()); }

#pragma once

namespace darvona::cli {

// Asks for the heap that a schedule is built in to be backed by large memory pages. A run
// touches a few megabytes of fresh memory, and on virtual machines the first touch of each small
// page is the largest single cost of a run; a large page is touched once for 512 of them. Where
// the system does not offer large pages the heap stays as it was. Call it once, early in main.
void UseLargePagesForHeap();

} // namespace darvona::cli

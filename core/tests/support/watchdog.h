#pragma once

namespace torvyn::test {

/// Ends this test program, naming the test that it was in, once a test or the program's own end
/// takes far longer than any does. Under Wine a program hangs so when Wine stops answering, and
/// ctest's limit would end it much later, naming nothing.
void start_watchdog();

} // namespace torvyn::test

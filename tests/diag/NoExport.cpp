// Test double: a library without the factory export.
extern "C" __declspec(dllexport) int SomethingElse() { return 1; }

// Keeps the widget library non-empty before any window exists.
namespace ZorView { const char* libraryName() { return "zor_view"; } }

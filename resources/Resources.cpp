// The resources themselves are compiled by rcc into an object library that
// wirrlauf_resources passes on to whoever links it; this library has no code of
// its own, but a static library needs one translation unit to exist.

// Linked with one game library and the ones below it, whole: the build fails if that library
// calls into a layer above it.
int main() { return 0; }

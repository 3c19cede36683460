#include "shell/app.h"

int main(int argc, char** argv) { return ostrev::run_host(argc, argv); }

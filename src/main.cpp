/*
 * Program entry: all startup and running is delegated to run().
 */
#include "lib/run.hpp"

int main() {
  quorvane_lite_lib::run();
  return 0;
}

#include "app/Play.h"
#include "app/main/CommandLine.h"

int main(int argc, char** argv) {
  return App::RunProgram({.name = "five-banners",
                          .description = "Five Banners, a tower-defence card game.",
                          .failureBoxTitle = App::kWindowTitle,
                          .run = App::Play},
                         argc, argv);
}

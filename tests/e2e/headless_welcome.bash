# Sourced by the headless shell tests: the script line that takes the
# program from its start to the main screen as a user who has seen the
# welcome screen, through the scripts' own common/main_screen.tzs.
welcome_script() {
  echo "include $(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/common/main_screen.tzs"
}

# Sourced by the headless shell tests: the script lines that take the
# program from its start to the main screen as a user who has seen the
# welcome screen (a key during the music, YES to "Skip Music?", Enter on
# each box, No to the tour).
welcome_script() {
  cat <<'SCRIPT'
until "Welcome to TAZU Library DEMO!" 1500
key Space
until "Skip Music?" 100
key y
until "objectives in mind:" 500
key Enter
until "50 lines video modes" 1000
key Enter
until "Keyboard macros and many more" 1000
key Enter
until "to speed-up your work!" 500
key Enter
until "a Guided Tour?" 300
key n
until "To select from the pull-down menu:" 300
SCRIPT
}
